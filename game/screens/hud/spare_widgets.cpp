/*
 * Gives a tab its picture and colours from its selected state, and lets a grid pad find its own
 * image.
 */
#include "game/screens/hud/spare_widgets.h"

#include <utility>

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "framework/ui/text/label.h"
#include "game/screens/global_sprites.h"

namespace ombrila {

void MainGameTabButton::initAsTabButton(int id, bool startState, OnTabBarChanged callback) {
    // Looked up once, and before the base call, which may already ask for the button's state.
    if (!tabImage) {
        tabImage = node().get<Image>();
        icoImage = node().child(0)->get<Image>();
        tabLabel = node().child(1)->get<VelqoLabel>();
    }
    VelqoTabButtonScript::initAsTabButton(id, startState, std::move(callback));
}

void MainGameTabButton::updateButtonState(bool /*state*/) {
    // Without the shared sprites the picture stays as it is and only the colours change.
    if (const GlobalSprites* sprites = GlobalSprites::factory()) {
        tabImage->picture = btnState ? sprites->selectedTab : sprites->normalTab;
    }
    icoImage->color = tabLabel->color = btnState ? selectedColor : normalColor;
}

void GridiPadSize::whenAwake() {
    if (!panelGrid) panelGrid = node().get<Image>();
}

}  // namespace ombrila
