/*
 * Shuffles the wheel's letters, and shows, hides and animates the button for it. The icon is
 * brought to rest before each showing, so that an interrupted animation leaves no trace.
 */
#include "engine/tween/tweens.h"
#include "framework/core/jobs/thread.h"
#include "framework/ui/controls/button.h"
#include "game/board/grid/grid_manager.h"
#include "game/board/wheel/wheel_manager.h"

namespace ombrila {
namespace {

constexpr int kShuffleMs = 250;
constexpr float kOvershoot = 1.5f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kTurnSeconds = 0.5f;

}  // namespace

void GameMapScript::changeOrderOfWords(Action end) const {
    if (!activeLevel) return;
    wheel->rechangeButtonsPositions(static_cast<int>(activeLevel->getLettersForJourneUI().size()), true);
    // Counted from the start of the shuffle; the wheel does not report back.
    KPXThread::onPostStart(kShuffleMs, std::move(end));
}

void GameMapScript::setRandomButtonAsVisible() const {
    // Stopped first, or a running tween would overwrite the scale and rotation set next.
    stopTweens(randomizeIcon->node());
    randomizeIcon->node().setScale(1).setRotation(0);
    btnRandomize->show();
}

void GameMapScript::hideRandomButtonWithAnim() const {
    btnRandomize->hide();
}

void GameMapScript::showRandomButtonWithAnim(bool isForANewWord) const {
    setRandomButtonAsVisible();
    if (!isForANewWord) return;
    Node& icon = randomizeIcon->node().setScale(0);
    // Grows to 1.5 in 0.4 s and settles at 1 after 0.7 s. The turn takes 0.5 s and ends at 360
    // degrees, which looks like the 0 it began with.
    namedTween(icon).scaleTo(Vec2{kOvershoot}, kGrowSeconds).scaleTo({1, 1}, kSettleSeconds);
    namedTween(icon).value(0, 360, kTurnSeconds, [&icon](float degrees) { icon.setRotation(degrees); });
}

}  // namespace ombrila
