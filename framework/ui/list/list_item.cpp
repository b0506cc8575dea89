/*
 * Prepares a list item on first use, passes it new data each time it is reused, and reports its
 * taps to the panel.
 */
#include "framework/ui/list/list_item.h"

#include <utility>

#include "framework/core/kpx.h"

namespace ombrila {

void KPXButtonBaseScript::initAs(const std::any& data, int position, IButtonToParentNotifier* parent) {
    parentUI = parent;
    initAwakeButton();
    updateButton(data, position);
}

void KPXButtonBaseScript::initAwakeButton() {
    // Marked before `onAwake` runs, so preparation cannot start twice.
    if (std::exchange(wasAlreadyCreated, true)) return;
    if (!mainInsideObj) mainInsideObj = node().child(0);
    onAwake();
}

void KPXButtonBaseScript::notifyParentWithId(int actionID) {
    if (!parentUI) return KPX::e("There is no parent - button connection. ParentUI is null");
    parentUI->onNotifyFromButton(btnID, actionID);
}

}  // namespace ombrila
