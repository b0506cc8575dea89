/*
 * Divides the height of the screen between the top panel and the wheel's area below it.
 * GameHeightScript works out the usable height and reports it when it changes or when forced to.
 * GameHeightRatio listens from whenAwake on: it takes off the offset for the banner, stores the
 * parts in static heights that other code can read, places both panels, and then has the HUD
 * update itself.
 */
#include "game/screens/hud/height_ratio.h"

#include <algorithm>
#include <cmath>

#include "engine/base/run_end.h"
#include "engine/scene/node.h"
#include "framework/core/interface_root.h"
#include "framework/core/utils/utils.h"
#include "game/model/gc.h"
#include "game/screens/hud/hud_ui.h"

namespace ombrila {

namespace {

constexpr int kTopBarHeight = 135;
constexpr int kNotchAndHomeBar = 130;
constexpr float kAlmostSquareRatio = 1.55f;

constexpr float kSquareWheelShare = 0.5f;
constexpr float kLowestSquareWheelArea = 340;
constexpr float kLowestWheelArea = 480;
constexpr float kHighestWheelArea = 640;
/// The height at which the wheel's area stops growing.
constexpr float kFullHeight = 1360;

// The heights are static and would outlast a run, so they go back to 0 when it ends.
const OnRunEnd forgetHeights{
    [] { GameHeightRatio::CircleHeight = GameHeightRatio::DownHeight = GameHeightRatio::TopHeight = 0; }};

void standAt(Node& area, float bottom, float height) {
    area.setAnchoredPosition({0, bottom}).setSize({area.size().x, height});
}

}  // namespace

int GameHeightScript::getHeight() {
    // An interface 1600 high leaves 1600 - 135 = 1465, or 1335 on a phone of the iPhone X family.
    return KPXRoot::getHeightUI() - (KPXUtils::isiPhoneXFamily() ? kNotchAndHomeBar : 0) - kTopBarHeight;
}

void GameHeightScript::callDelegate(bool forceUpdate) {
    const int height = getHeight();
    if (!forceUpdate && height == lastHeight) return;
    lastHeight = height;
    if (onChangedHeight) onChangedHeight(height);
}

float GameHeightRatio::BOTTOM_OFFSET_DEPENDS_ON_BANNER() {
    constexpr float kWithBanner = -25;
    return GC::isBannerAvailable() ? kWithBanner : BOTTOM_PANEL_POSY_WHEN_NO_BANNER;
}

Rect GameHeightRatio::wheelAreaInWorld() {
    return GameHudUI::create()->node().get<GameHeightRatio>()->bottomPanel->worldRect();
}

bool GameHeightRatio::isRatioAlmostSquare() {
    return KPXUtils::getRatio() < kAlmostSquareRatio;
}

void GameHeightRatio::whenAwake() {
    gameHeightScript = node().get<GameHeightScript>();
    gameHeightScript->onChangedHeight = [this](int newHeight) {
        // Goes first, so that the HUD's update finds the new heights and panels.
        refreshAspectRatio(newHeight);
        node().get<GameHudUI>()->reupdateAllForDifferentRatio();
    };
}

void GameHeightRatio::refreshAspectRatio(int newHeight) const {
    const float offset =
        GC::isBannerAvailable() ? BOTTOM_PANEL_POSY_WHEN_BANNER : BOTTOM_PANEL_POSY_WHEN_NO_BANNER;
    const float available = static_cast<float>(std::abs(newHeight)) - offset;
    // Usually the area grows in proportion: 1360 available gives 640, and 1190 gives 560. At 900
    // the result of about 424 is raised to 480, and at 1600 about 753 is cut to 640. An almost
    // square screen gives half, but at least 340, so 600 gives 340 and not 300.
    DownHeight = isRatioAlmostSquare() ? std::max(available * kSquareWheelShare, kLowestSquareWheelArea)
                                       : std::clamp(available * kHighestWheelArea / kFullHeight,
                                                    kLowestWheelArea, kHighestWheelArea);
    TopHeight = available - DownHeight;
    CircleHeight = DownHeight - UNDER_CIRCLE_WORD_PANEL_HEIGHT;
    standAt(*bottomPanel, offset, DownHeight);
    // Begins where the bottom panel ends, so the two meet without a gap and together fill the
    // available height.
    standAt(*topPanel, offset + DownHeight, TopHeight);
}

}  // namespace ombrila
