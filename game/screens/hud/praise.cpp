/*
 * Turns a streak of found words into praise and, for long words, coins. showIfWeCan reads the word
 * lengths gathered in perfectScore and takes the first rule that fits; a bonus or the three-word
 * praise empties the streak. show then sets up the text, and after a short delay playShowSequence
 * pops the plate up and sinks it away, with reset as the common resting state.
 */
#include "game/screens/hud/praise.h"

#include "engine/base/utf8.h"
#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "framework/core/jobs/thread.h"
#include "framework/ui/layout/margins.h"
#include "framework/ui/text/label.h"
#include "game/board/grid/grid_manager.h"
#include "game/model/gc.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/effects/effect_manager.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/texts/loc.h"

namespace ombrila {

namespace {

constexpr int kBigBonus = 25;
constexpr int kSmallBonus = 10;
constexpr int kNicePerLevel = 2;

constexpr float kWidthPerCharacter = 40;
constexpr int kShowDelayMs = 150;
constexpr float kPopSeconds = 0.7f;
constexpr float kHoldSeconds = 0.6f;
constexpr float kSinkSeconds = 0.6f;
constexpr float kSinkDistance = 100;
/// The bonus rises over the wheel to just below the praise, and not over the grid's words.
constexpr float kBonusStartBelow = 360;

}  // namespace

void CollectMessageSuccessScript::initScript() {
    numberOfNiceShowed = 0;
    clear();
    reset();
}

bool CollectMessageSuccessScript::areLastWordsLonger(int words, int thanLetters) const {
    // The size test must come first: with fewer words than asked, the range would begin before the
    // list. For lengths 7, 5 and 6 the last two give 5, which passes for thanLetters = 4 but not
    // for 5.
    return std::ssize(perfectScore) >= words &&
           *std::min_element(perfectScore.end() - words, perfectScore.end()) > thanLetters;
}

void CollectMessageSuccessScript::showIfWeCan() {
    if (GC::isThisATutorialLevel()) return;
    if (areLastWordsLonger(2, 5)) {
        payBonus(kBigBonus, CoinEffectType::CoinBig);
        show(Loc::gamehudui_word_master());
    } else if (areLastWordsLonger(2, 4)) {
        payBonus(kSmallBonus, CoinEffectType::CoinSmall);
        show(Loc::gamehudui_amazing());
    } else if (areLastWordsLonger(3, 1)) {
        clear();
        show(Loc::gamehudui_good_job());
    } else if (areLastWordsLonger(2, 1) && numberOfNiceShowed < kNicePerLevel) {
        // The streak is kept here, so a third word can still earn the praise above.
        ++numberOfNiceShowed;
        show(Loc::gamehudui_nice());
    }
}

void CollectMessageSuccessScript::payBonus(int coins, CoinEffectType kind) {
    // Emptied first, so that the same words are not paid for twice.
    clear();
    // Measured from the parent, which the praise animation does not move.
    const Node& rest = *node().parent();
    const Vec2 start = rest.worldPosition() - Vec2{0, kBonusStartBelow * rest.toWorld().yAxis.y};
    // When this returns false no coins are paid, yet the praise text still follows.
    if (!GCEffectMgr::showXBonusCoins(coins, kind, start)) return;
    GC::updateValueForCoins(coins);
    GC::save();
    GCEffectMgr::playCoinEffect(GameHudUI::create()->coinCounter, coins, {0, 0}, {}, /*showLabel=*/false);
}

void CollectMessageSuccessScript::show(const std::string& text) {
    reset();
    lText->setText(text);
    // Counts characters, not bytes: ten accented letters give 10 * 40 = 400.
    lText->node().setSize(
        {static_cast<float>(utf8::length(text)) * kWidthPerCharacter, lText->node().size().y});
    aspectRatioViews->updateAspectRationSize();
    KPXThread::onPostStart(*this, kShowDelayMs, [this] { playShowSequence(); });
}

void CollectMessageSuccessScript::playShowSequence() {
    reset();
    background->setActive(true);
    const auto pop = [this](float share) {
        background->setScale(share);
        node().opacity = share;
    };
    const auto sink = [this](float share) {
        node().setLocalPosition({0, -kSinkDistance * share}).opacity = 1 - share;
    };
    tween(node())
        .value(0, 1, kPopSeconds, pop)
        .ease(Ease::OutBounce)
        .wait(kHoldSeconds)
        .value(0, 1, kSinkSeconds, sink)
        .ease(Ease::OutQuad)
        .unscaled()
        .id(animID.get())
        .onComplete([this] { reset(); });
}

void CollectMessageSuccessScript::hide() {
    // Drops a start that is still waiting out its delay, which reset alone would not stop.
    stopRoutines();
    reset();
}

void CollectMessageSuccessScript::reset() {
    // Completing comes first, as it can still write final values, which the lines below then
    // replace.
    completeTweens(animID.get());
    backgroundTint->color = GameMapScript::currentMapColor;
    background->setScale(0).setActive(false);
    node().setLocalPosition({0, 0}).opacity = 0;
}

}  // namespace ombrila
