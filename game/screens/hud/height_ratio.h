#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace ombrila {

/// Knows the height that the top bar leaves to the board.
class GameHeightScript final : public Component {
public:
    std::function<void(int newHeight)> onChangedHeight;

    static int getHeight();
    /// Reports the height if it has changed, or when forced.
    void callDelegate(bool forceUpdate);

private:
    void whenAwake() override { lastHeight = getHeight(); }

    int lastHeight = -1;
};

/// Shares that height between the grid and the wheel. It lies beside a `GameHeightScript` on the
/// level screen's node.
class GameHeightRatio final : public Component {
public:
    /// The band above the wheel in which the spelled word shows.
    static constexpr float UNDER_CIRCLE_WORD_PANEL_HEIGHT = 100;
    static constexpr float BOTTOM_PANEL_POSY_WHEN_BANNER = 140;
    static constexpr float BOTTOM_PANEL_POSY_WHEN_NO_BANNER = 10;

    /// The wheel's diameter, and the heights of its area and of the grid's; 0 before the first layout.
    static inline float CircleHeight = 0;
    static inline float DownHeight = 0;
    static inline float TopHeight = 0;

    /// The grid's area and the wheel's. Both stand on the bottom of their parent, by their lower edge.
    Node* topPanel = nullptr;
    Node* bottomPanel = nullptr;

    static float BOTTOM_OFFSET_DEPENDS_ON_BANNER();
    /// The wheel's area on the level screen, in world units: the room that a dialog may take while
    /// the wheel waits, for the grid above it stays in view.
    static Rect wheelAreaInWorld();
    static bool isRatioAlmostSquare();

    void callHeightUpdate() const { gameHeightScript->callDelegate(true); }
    void refreshAspectRatio(int newHeight) const;

private:
    void whenAwake() override;

    GameHeightScript* gameHeightScript = nullptr;
};

}  // namespace ombrila
