#pragma once

#include "engine/base/color.h"
#include "framework/ui/controls/tab_bar.h"

namespace ombrila {

// Widgets that are ready for use, but that no screen carries at present.

class Image;
class VelqoLabel;

/// The game's look of a tab. Its node has an image; the first child is the icon, the second the label.
class MainGameTabButton final : public VelqoTabButtonScript {
public:
    static constexpr Color normalColor = Color::white();
    static constexpr Color selectedColor{1, 0.76f, 0, 1};

    void initAsTabButton(int id, bool startState, OnTabBarChanged callback) override;
    void updateButtonState(bool state) override;

private:
    Image* tabImage = nullptr;
    Image* icoImage = nullptr;
    VelqoLabel* tabLabel = nullptr;
};

// These two only mark their nodes.

class PinToBottom final : public Component {};

class GridiPadSize final : public Component {
public:
    Image* panelGrid = nullptr;

    void setAsNormal() {}

private:
    void whenAwake() override;
};

}  // namespace ombrila
