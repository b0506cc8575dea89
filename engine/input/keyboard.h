#pragma once

#include <algorithm>
#include <vector>

namespace ombrila {

/// A key that types a character has that character's code, in lower case.
enum class Key : int { Escape = 27, F1 = 0x10001, F2, F3, F4 };

class Keyboard {
public:
    bool isHeld(Key key) const { return std::ranges::find(held_, key) != held_.end(); }
    bool wentDown(Key key) const { return std::ranges::find(wentDown_, key) != wentDown_.end(); }

    void press(Key key) {
        if (isHeld(key)) return;
        held_.push_back(key);
        wentDown_.push_back(key);
    }
    void release(Key key) { std::erase(held_, key); }
    void endFrame() { wentDown_.clear(); }

private:
    std::vector<Key> held_;
    std::vector<Key> wentDown_;
};

}  // namespace ombrila
