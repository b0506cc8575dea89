#pragma once

#include "engine/scene/component.h"

namespace ombrila {

class EffectShine;
class GameHudUI;
class VelqoLabel;

/// The number on the definitions button, which draws the eye when it goes up by one.
class NotificationDictionaryButtonScript final : public Component {
public:
    Node* normalNotificationParent = nullptr;
    VelqoLabel* normalNotificationValue = nullptr;
    EffectShine* shineEffect = nullptr;

    void updateNotification(int number, bool allowAnimation);
    /// At most three times in a level.
    void playEffects() const;
    void stopEffects(const GameHudUI& hud) const;

private:
    /// No first number is one more than this.
    static constexpr int kNoNumberYet = -5;

    void whenAwake() override;

    int prevNumberOfNotifications = kNoNumberYet;
};

}  // namespace ombrila
