#pragma once

#include <string>
#include <string_view>

#include "engine/draw/picture.h"
#include "framework/ui/list/list_item.h"
#include "game/model/data/zone_model.h"

namespace ombrila {

class Image;
class VelqoButton;
class VelqoLabel;

/// One zone in the journey's list. Its data is a `ZonePtr`.
class BtnOneWorldScript final : public KPXButtonBaseScript {
public:
    /// The opacity of the veil over a locked zone.
    static constexpr float startAlpha = 0.64f;

    VelqoButton* btnOpenMissions = nullptr;
    Image* backgroundSprite = nullptr;
    Image* lockZoneSprite = nullptr;
    VelqoLabel* lName = nullptr;
    VelqoLabel* lMissions = nullptr;
    VelqoLabel* lStars = nullptr;
    Image* selectedZoneImage = nullptr;
    Image* bottomLine = nullptr;
    Image* icoNext = nullptr;
    Node* objLock = nullptr;
    Node* objUnlock = nullptr;

    /// The zone's title in the interface language.
    static std::string getZoneName(std::string_view name);

    void updateButton(const std::any& data, int position) override;
    void setBackgroundImage(const Picture& picture) const;
    /// For the last zone, whose range ends with the levels.
    void updateLevelNumber() const;
    void tweenUpdateLockAlpha(float alpha) const;

private:
    void onAwake() override;
    /// A hidden journey would keep a large picture for each cell; each show sets them again.
    void whenDisabled() override { setBackgroundImage({}); }
    void onClickedGoToMissions();
    bool isActiveZone() const;
    void showRange(int lastLevel) const;
    void updateZoneLock() const;
    void showAsEmpty() const;

    ZonePtr zone;
};

}  // namespace ombrila
