#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer_events.h"
#include "engine/scene/node.h"

namespace ombrila {

class Button;
class Image;
class KPXLabel;
class OpacityGroup;
class UIAnimBaseScript;

/// What both kinds of button share: one click action, a title, and a dip while pressed. It adds the
/// engine's `Button` to its node when that has none.
class KPXButtonBase : public Component, public PointerListener {
public:
    /// The first label below it, unless the template says otherwise.
    KPXLabel* txtButton = nullptr;

    static void addClickIfExist(KPXButtonBase* button, Action action);

    /// Replaces the action.
    void addOnClickDelegate(Action action);
    void clearOnClickDelegate() { addOnClickDelegate({}); }
    void simulateClick();
    void setTitle(const std::string& text);

    void disableBtn() { setClickable(false); }
    void enableBtn() { setClickable(true); }
    bool isClickable() const;
    void disableAnimation() { isAnimationOn = false; }

    void show();
    void hide();
    OpacityGroup* getCanvasGroup() const;

protected:
    static constexpr float kPressedScale = 0.92f;
    static constexpr float kPressSeconds = 0.15f;

    virtual void onAwake() {}
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
    /// The kind's own share of the one-time preparation.
    virtual void prepareParts() {}
    void initButton();

    void whenAdded() override;
    void whenAwake() override { initButton(); }

private:
    void setClickable(bool isClickable);
    void whenPressed(const PointerEvent& event) override;
    void whenReleased(const PointerEvent& event) override;

    Button* btnAction = nullptr;
    bool isAlreadyCreated = false;
    bool isAnimationOn = true;
    bool isDipped = false;
};

/// A button whose whole node dips.
class KPXButton : public KPXButtonBase {
public:
    /// The image of its own node, unless the template says otherwise.
    Image* mainImage = nullptr;

    Image* getMainImage();

protected:
    void OnPointerDown() override { playScale(1, kPressedScale); }
    void OnPointerUp() override { playScale(kPressedScale, 1); }
    void prepareParts() override;
    void whenEnabled() override;

private:
    void playScale(float from, float to);
};

/// A button of which only an inner part dips, which leaves its own node free for animations.
class KPXButtonV2 : public KPXButtonBase {
public:
    /// The part that dips: the label's parent, unless the template says otherwise.
    Node* mainButton = nullptr;
    UIAnimBaseScript* showAnimation = nullptr;
    UIAnimBaseScript* hideAnimation = nullptr;
    std::vector<UIAnimBaseScript*> effectList;
    bool autoPlayOnStart = false;

    void showWithAnim();
    /// Hides it now, and shows it after `delay` milliseconds.
    void showWithAnim(int delay);
    /// Does nothing without a hide animation.
    void hideWithAnim();

    void onPlayEffectAtPos(int index, Action end = {});
    void onPlayAllEffects();
    void onStopAndResetAllEffects();

protected:
    void OnPointerDown() override;
    void OnPointerUp() override;
    void prepareParts() override;
    void whenEnabled() override;
};

class VelqoButton : public KPXButton {};
class VelqoButtonV2 : public KPXButtonV2 {};

}  // namespace ombrila
