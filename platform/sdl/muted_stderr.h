#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace ombrila {

/// Discards what is written to stderr while it lives. Some of the drivers that SDL tries in turn
/// complain there at length about devices that a machine simply does not have.
class MutedStderr {
public:
    MutedStderr() : saved_(dup(STDERR_FILENO)) {
        if (saved_ < 0) return;
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int saved_;
};

}  // namespace ombrila
