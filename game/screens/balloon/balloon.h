#pragma once

#include <array>

#include "framework/ui/panels/functions_base.h"
#include "game/board/manager_base.h"

namespace ombrila {

class Animator;

/// Now and then sends a balloon across the level screen, from each side in turn. A tap on it is
/// worth a prize, which the screen offers.
class BalloonController final : public ManagerControllerBase {
public:
    /// A balloon's animator has the state of this name, with 1 for the left and 2 for the right.
    static std::string stateName(int type) { return "Ballon" + std::to_string(type) + "Anim"; }

    Node* leftBalloonObjParent = nullptr;
    Animator* leftBalloonAnimator = nullptr;
    Node* rightBalloonObjParent = nullptr;
    Animator* rightBalloonAnimator = nullptr;

    void create() override { finish(); }
    void reset(const LevelPtr& /*level*/) override { finish(); }
    void start() override;
    int finish() override;

    /// The seconds until the next balloon.
    static float randomizeTimer(bool isFirstTime);
    void startBalloonAnimation();
    void onClickedBalloon();
    void destroyBalloon();
    void resetTimerAndStop();

private:
    /// Longer than any level.
    static constexpr float kIdleSeconds = 60000;
    using Path = std::array<Vec2, 4>;

    void eachFrame() override;
    void playAnimationLeftToRight(int type);
    void playAnimationRightToLeft(int type);
    void playAnimationFor(Node& balloon, Animator& animator, int type, float legSeconds, const Path& path);
    void countDownFrom(float seconds);

    /// The countdown runs, in the game's time.
    bool canPlay = false;
    float toShowTimer = kIdleSeconds;
    bool isFromRight = true;
    LazyAnimID animID;
};

/// Gives the level screen its controller, and the two balloons a layer in front of what it has so far.
void addBalloons(Node& screen);

}  // namespace ombrila
