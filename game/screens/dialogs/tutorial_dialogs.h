#pragma once

#include "framework/ui/panels/panel.h"

namespace ombrila {

class VelqoLabel;

/// A piece of advice over the board, with one button.
class TutorialDialog : public VelqoPanel {
public:
    VelqoLabel* topText = nullptr;

protected:
    void showThen(Action end);
    void onAwake(KPXData& data) override;
    void onLocalize() override;
};

/// Tells of the shuffle and the hint, from just above the wheel.
class DialogTutorialUI final : public TutorialDialog {
public:
    static constexpr float kBoxHeight = 400;
    /// Narrow enough to leave the hint button at the wheel's shoulder in view.
    static constexpr float kBoxWidth = 480;
    /// How far the emblems on the box's top edge stand out.
    static constexpr float kEmblemReach = 52;

    Node* panelPosition = nullptr;

    static DialogTutorialUI* create();
    /// The action runs when the player closes it, and not when it is hidden.
    static void showTutorialDialog(Action endDelegateAction);

private:
    void onLocalize() override;
    void updatePosition() const;
};

/// Tells that a cell can be tapped for its word's definition.
class DialogTutorialDictUI final : public TutorialDialog {
public:
    static DialogTutorialDictUI* create();
    static void showTutorialDialog(Action endDelegateAction);

private:
    void onLocalize() override;
};

}  // namespace ombrila
