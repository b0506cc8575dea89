#pragma once

#include "framework/ui/panels/panel.h"

namespace ombrila {

/// Stays in front of all panels and swallows input, unseen, while a transition must not be disturbed.
class FreezeInvisibleUI final : public VelqoPanel {
public:
    static constexpr const char* kName = "FreezeInvisibleUI";

    static FreezeInvisibleUI* create();
    static void show();
    /// Takes effect when the root next runs its posted actions, unless it is shown again before.
    static void hide();

private:
    void eachFrame() override { bringToFront(); }

    bool isToBeHidden = false;
};

}  // namespace ombrila
