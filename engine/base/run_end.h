#pragma once

namespace ombrila {

/// Declared beside static state, puts that state back when the engine is destroyed, so that one
/// process can run the game several times:
///     const OnRunEnd forgetTexts{[] { texts.clear(); }};
class OnRunEnd {
public:
    explicit OnRunEnd(void (*reset)()) noexcept : reset_(reset), next_(first) { first = this; }

    static void runAll() {
        for (const OnRunEnd* entry = first; entry != nullptr; entry = entry->next_) entry->reset_();
    }

private:
    static inline constinit const OnRunEnd* first = nullptr;

    void (*reset_)();
    const OnRunEnd* next_;
};

}  // namespace ombrila
