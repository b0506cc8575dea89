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
    /// The sheet under the list, and the header picture's lower edge, which melts into it.
    Image* body = nullptr;
    Image* headerFade = nullptr;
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
    /// The zone's colour over the sheet, and a few rows in the middle of it rather than at its top.
    void dressForZone();
    bool scrollToCurrentActiveLevel();
    void onClickClose();

    ZonePtr zone;
    std::vector<int> missions;
    /// The template's, which a list that fills the screen keeps.
    float leastStartPadding = -1;
};

}  // namespace ombrila
