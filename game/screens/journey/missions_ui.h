#pragma once

#include <vector>

#include "framework/ui/list/list_panel.h"
#include "game/model/data/zone_model.h"
#include "game/screens/journey/zone_pictures.h"

namespace ombrila {

class Image;
class VelqoLabel;

/// The levels of one zone, from which the player opens any that is playable or won.
class MissionsUI final : public VelqoInfinityGridPanel {
public:
    static constexpr const char* kName = "MissionsUI";

    ZonePictures zonesImages;
    VelqoLabel* lTitle = nullptr;
    Image* imageTopZone = nullptr;
    /// The last zone takes in whatever levels follow it.
    bool isLastZone = false;

    static MissionsUI* create();
    using VelqoInfinityGridPanel::onShow;
    KPXGuiPanelInterface& onShow(ZonePtr shownZone);

    int getCount() override;
    void onPreCreateInfinityGrid(KPXInfinityGridScript& grid) override;
    void onUpdateButton(KPXButtonBaseScript& item, int position) override;
    /// The action is the id of the level that was tapped.
    void onNotifyFromButton(int btnID, int actionID) override;

private:
    void onAwake(KPXData& data) override;
    void onShowUpdate() override;
    void onShowLateUpdate() override { setCorrectPosition(); }

    void setCorrectPosition();
    bool scrollToCurrentActiveLevel();
    void onClickClose();

    ZonePtr zone;
    std::vector<int> missions;
};

}  // namespace ombrila
