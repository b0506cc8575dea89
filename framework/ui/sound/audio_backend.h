#pragma once

#include <string>

#include "engine/base/handle.h"

namespace ombrila {

/// What the sound facade needs of whatever plays sounds, by the names of sound groups and buses.
class KPXBaseAudio {
public:
    virtual ~KPXBaseAudio() = default;

    /// `end` runs when the voice has finished, or at once if nothing was played.
    virtual void PlaySound(const std::string& name, float volume, Action end) = 0;
    /// Fades the bus out and stops it.
    virtual void FadeBusToVolume(const std::string& name, Action end) = 0;
    virtual bool IsSoundGroupPlaying(const std::string& name) = 0;
    /// The number of its voices.
    virtual int GetSoundGroupPlaying(const std::string& name) = 0;
    virtual void PauseBus(const std::string& name) = 0;
    virtual void PauseEverything() = 0;
    virtual void UnpauseBus(const std::string& name) = 0;
    virtual void StopBus(const std::string& name) = 0;
    virtual void StopEverything() = 0;
};

/// Plays through the engine's audio buses.
class KPXBusAudio final : public KPXBaseAudio {
public:
    void PlaySound(const std::string& name, float volume, Action end) override;
    void FadeBusToVolume(const std::string& name, Action end) override;
    bool IsSoundGroupPlaying(const std::string& name) override;
    int GetSoundGroupPlaying(const std::string& name) override;
    void PauseBus(const std::string& name) override;
    void PauseEverything() override;
    void UnpauseBus(const std::string& name) override;
    void StopBus(const std::string& name) override;
    void StopEverything() override;
};

}  // namespace ombrila
