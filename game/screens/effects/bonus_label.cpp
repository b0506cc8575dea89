/*
 * Shows a coin bonus as a rising label and keeps track of which streak bonuses a level has had.
 * The last level is saved under a key for each streak type; custom coins are neither limited nor
 * recorded.
 */
#include "game/screens/effects/bonus_label.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"

namespace ombrila {

namespace {

// Stands for no level saved yet.
constexpr int kNoLevel = -5;
constexpr Vec2 kRise{0, 250};

std::string preferenceOf(CoinEffectType type) {
    return type == CoinEffectType::CoinSmall ? "bonusLvlCoins_CoinSmall" : "bonusLvlCoins_CoinBig";
}

}  // namespace

bool EffectBonusCoins::canShowForCurrentLevel(CoinEffectType type) {
    if (type == CoinEffectType::CoinCustom || KPX::isDeveloperVersion()) return true;
    const int level = GC::activeLevel.level;
    return !GC::game()->isWonLevel(level) && KPX::settingsGet(preferenceOf(type), kNoLevel) != level;
}

void EffectBonusCoins::setAsShownFor(CoinEffectType type) {
    if (type != CoinEffectType::CoinCustom) KPX::settingsSave(preferenceOf(type), GC::activeLevel.level);
}

void EffectBonusCoins::onInit() {
    node().opacity = 0;
    stopTweens(node());
}

void EffectBonusCoins::showBonusFor(int toAdd) {
    lCustomBonus->setText("+" + std::to_string(toAdd));
    namedTween(node()).fadeTo(1, 0.3f);
    // Rise, pause and fade take 1.4 + 0.2 + 0.45 = 2.05 seconds, and only then is the effect
    // completed.
    namedTween(node())
        .moveTo(node().localPosition() + kRise, 1.4f)
        .wait(0.2f)
        .fadeTo(0, 0.45f)
        .onComplete([this] { setAsCompleted(); });
}

}  // namespace ombrila
