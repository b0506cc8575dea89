/*
 * Applies the current level to buttons: one component hides its node below a set level, the other
 * disables its button in level 2 only.
 */
#include "game/screens/hud/level_gates.h"

#include "engine/scene/node.h"
#include "framework/ui/controls/button.h"
#include "game/model/gc.h"

namespace ombrila {

namespace {

constexpr int kLevelWithoutButton = 2;

bool hasCurrentLevel() {
    // The GC is checked first; without a current level both components leave things as they are.
    return GC::get() != nullptr && GC::activeLevel != CurrentLevel::none();
}

}  // namespace

void UpdateParentVisibilityPerLevel::updateButtons() {
    if (hasCurrentLevel()) node().setActive(GC::activeLevel.level >= showAtLevel);
}

void DisableEnableButtonScript::whenAwake() {
    btnInside = node().get<VelqoButton>();
}

void DisableEnableButtonScript::updateButtons() const {
    if (!btnInside || !hasCurrentLevel()) return;
    GC::activeLevel.level == kLevelWithoutButton ? btnInside->disableBtn() : btnInside->enableBtn();
}

}  // namespace ombrila
