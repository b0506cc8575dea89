#pragma once

#include <SDL.h>

namespace ombrila {

/// Keeps a part of SDL, such as SDL_INIT_AUDIO, running for as long as it lives.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), isRunning_(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem() {
        if (isRunning_) SDL_QuitSubSystem(flag_);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool isRunning() const { return isRunning_; }

private:
    Uint32 flag_;
    bool isRunning_;
};

}  // namespace ombrila
