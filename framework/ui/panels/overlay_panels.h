#pragma once

#include <atomic>
#include <cstdint>

#include "framework/ui/panels/panel.h"

namespace ombrila {

/// Stays in front of all panels, and swallows input, while the game waits for something outside it.
class KPXFreezeUI : public KPXGuiPanelInterface {
public:
    static constexpr const char* kName = "FreezeUI";

    static KPXFreezeUI* create();
    static void show();
    /// Takes effect when the root next runs its posted actions, unless it is shown again before.
    /// Any thread may call it.
    static void hide();

protected:
    void eachFrame() override { bringToFront(); }

private:
    /// Counted rather than flagged, because a hide may come from any thread.
    inline static std::atomic<std::uint64_t> showsSoFar{0};
};

/// Stays in front of all panels while something loads, with or without an animated logo.
class KPXWaitingUI : public KPXGuiPanelInterface {
public:
    static constexpr const char* kName = "WaitingUI";

    Node* animatedLogo = nullptr;

    static KPXWaitingUI* create();
    static void show(bool showAnimatedLogo = false);
    static void hide();
    static bool isVisible();

    void setVisibilityForLogo(bool isVisible);

protected:
    void eachFrame() override { bringToFront(); }
};

}  // namespace ombrila
