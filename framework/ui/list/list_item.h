#pragma once

#include <any>

#include "engine/scene/node.h"
#include "framework/ui/panels/functions_base.h"

namespace ombrila {

/// One view of a recycling list. It shows many positions in its life, so `updateButton` must set
/// every look that it uses.
class KPXButtonBaseScript : public Component {
public:
    static constexpr int BUTTON_DISABLED_ID = -999999;
    static constexpr int kNeverAssigned = -99;

    /// The position that it shows.
    int btnID = kNeverAssigned;
    /// Its first child, unless the template says otherwise.
    Node* mainInsideObj = nullptr;
    bool isAsNewItem = false;

    /// Prepares the item the first time, then has it show `data`.
    void initAs(const std::any& data, int position, IButtonToParentNotifier* parent);
    void notifyParentWithId(int actionID);

    void disableBtn() { btnID = BUTTON_DISABLED_ID; }
    bool isItemDisabled() const { return btnID == BUTTON_DISABLED_ID; }
    int getBtnId() const { return btnID; }
    void zdoNotCallItManuallySetBtnId(int id) { btnID = id; }
    bool wasCreated() const { return wasAlreadyCreated; }
    Node& getMainTransform() const { return node(); }
    TweenId AnimID() { return animID.get(); }

    virtual Node* getParentObjForAnimation() { return mainInsideObj; }
    /// `data` is what the panel gave `initAs`, and may be empty.
    virtual void updateButton(const std::any& data, int position) = 0;
    virtual void onShowAnimation() {}
    virtual void onHideAnimation() {}
    virtual void onClickedButton() {}
    virtual void onShowTooltip() {}

protected:
    virtual void onAwake() {}
    void initAwakeButton();

    IButtonToParentNotifier* parentUI = nullptr;

private:
    LazyAnimID animID;
    bool wasAlreadyCreated = false;
};

}  // namespace ombrila
