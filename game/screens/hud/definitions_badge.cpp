/*
 * Shows a number on the definitions button, hides it at zero and plays a shine when it rises by
 * exactly one.
 */
#include "game/screens/hud/definitions_badge.h"

#include <utility>

#include "engine/scene/node.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"
#include "game/model/rules/game_utils.h"
#include "game/screens/effects/highlights.h"
#include "game/screens/hud/hud_ui.h"

namespace ombrila {

void NotificationDictionaryButtonScript::whenAwake() {
    shineEffect->onReset();
    updateNotification(0, false);
}

void NotificationDictionaryButtonScript::updateNotification(int number, bool allowAnimation) {
    // Leaves before the number is stored, so in the first level the previous one stays as it was.
    if (GC::activeLevel.level <= 1) return normalNotificationParent->setActive(false);
    const int previous = std::exchange(prevNumberOfNotifications, number);
    normalNotificationParent->setActive(number > 0);
    if (number <= 0) return;
    normalNotificationValue->setText(std::to_string(number));
    // Going from 2 to 3 plays the effects; going from 2 to 4, or staying at 3, only changes the
    // text.
    if (allowAnimation && number == previous + 1) playEffects();
}

void NotificationDictionaryButtonScript::playEffects() const {
    // Visibility is tested first, so a hidden badge doesn't get as far as canShowEffectFor.
    if (!node().isActiveInScene() || !GUtils::canShowEffectFor(GUtils::EFF_DICTIONARY)) return;
    shineEffect->onPlay();
    GameHudUI::create()->playShiningEffectOnButtons(node());
}

void NotificationDictionaryButtonScript::stopEffects(const GameHudUI& hud) const {
    shineEffect->onReset();
    hud.stopShiningEffectOnButtons();
}

}  // namespace ombrila
