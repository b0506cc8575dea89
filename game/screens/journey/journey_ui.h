#pragma once

#include "framework/ui/list/list_panel.h"
#include "game/model/data/zone_model.h"
#include "game/screens/journey/zone_pictures.h"

namespace ombrila {

class VelqoButton;

/// The list of zones, from which the player opens the missions of one that is unlocked.
class JourneyUI final : public VelqoInfinityGridPanel {
public:
    static constexpr const char* kName = "JourneyUI";
    /// What a cell may report.
    static constexpr int PLAY_MISSION = 1;
    static constexpr int OPEN_MISSION_LIST = 2;

    ZonePictures zonesImages;
    VelqoButton* btnSettings = nullptr;
    /// Not offered to the player yet.
    VelqoButton* btnAchievements = nullptr;

    static JourneyUI* create();

    int getCount() override;
    static ZonePtr getZoneNameForPosition(int pos);
    bool isLastZone(int position) { return position + 1 == getCount(); }
    void onUpdateButton(KPXButtonBaseScript& item, int position) override;
    void onNotifyFromButton(int btnID, int actionID) override;

private:
    void onAwake(KPXData& data) override;
    void onShowUpdate() override;
    void onLocalize() override { refreshGridItems(); }

    bool scrollToCurrentActiveZone();
    /// The journey can still be reached while it closes, and around the missions as they grow.
    bool isLeaving() const;
    void onClickOpenMission(ZonePtr zone, bool isLast);
    void onClickClose();
    void onClickedSettings();
    void onClickLeaderboards() {}
};

}  // namespace ombrila
