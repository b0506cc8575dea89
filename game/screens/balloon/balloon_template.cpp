/*
 * Builds the two balloons as tappable buttons with a looping sway, and hands their nodes and
 * animators to the controller. Movement is split over two nodes: the controller flies the button,
 * while the sway turns and lifts the picture inside it, so neither overwrites the other.
 */
#include <cmath>
#include <numbers>

#include "engine/effects/animator.h"
#include "engine/scene/node.h"
#include "framework/ui/controls/button.h"
#include "game/screens/balloon/balloon.h"
#include "game/screens/widgets/game_kit.h"

namespace ombrila {

namespace {

/// Over the grid, clear of the wheel.
constexpr kit::Place kSkyPlace{anchor::center, {0, 220}};
/// More than the picture, since it moves under the finger.
constexpr Vec2 kTapSize{170, 240};
constexpr float kSwayDegrees = 6;
constexpr float kBob = 9;
constexpr float kSwaySeconds = 2.8f;

Clip swayOf(Node& picture) {
    return {kSwaySeconds, WrapMode::Loop, [&picture](float share) {
                const float phase = 2 * std::numbers::pi_v<float> * share;
                // One swing to each side per loop, with two bobs. At a quarter of the loop the
                // tilt is 6 degrees and the height 0. Both are zero at the start and the end, so
                // the loop has no jump.
                picture.setRotation(kSwayDegrees * std::sin(phase))
                    .setLocalPosition({0, kBob * std::sin(2 * phase)});
            }};
}

Animator& addBalloon(BalloonController& controller, Node& sky, std::string_view sprite, int type) {
    VelqoButton* button = kit::bareButton(sky, "btnBalloon", {anchor::center, {0, 0}, kTapSize});
    button->addOnClickDelegate([&controller] { controller.onClickedBalloon(); });
    Node& picture = kit::image(kit::faceOf(button->node()), "picture", sprite)->node();
    return button->node().add<Animator>().addState(BalloonController::stateName(type), swayOf(picture));
}

}  // namespace

void addBalloons(Node& screen) {
    // The controller looks up GameHudUI on its own node when a balloon is tapped, so the screen
    // must carry both.
    auto& controller = screen.add<BalloonController>();
    Node& sky = kit::group(screen, "sky", kSkyPlace);
    // The type names the animator state, and must match the one the controller plays for that
    // side.
    controller.leftBalloonAnimator = &addBalloon(controller, sky, "balloon_coins", 1);
    controller.leftBalloonObjParent = &controller.leftBalloonAnimator->node();
    controller.rightBalloonAnimator = &addBalloon(controller, sky, "balloon_video", 2);
    controller.rightBalloonObjParent = &controller.rightBalloonAnimator->node();
}

}  // namespace ombrila
