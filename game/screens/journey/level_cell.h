#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "framework/ui/list/list_item.h"
#include "game/model/data/zone_model.h"

namespace ombrila {

class EffectCircleScaleOut;
class Image;
class VelqoButton;
class VelqoLabel;

/// One level in a zone's list, drawn as a small wheel of its letters. Its data is the `ZonePtr`.
class BtnOneLevelScript final : public KPXButtonBaseScript {
public:
    Image* spriteBck = nullptr;
    /// A darker copy under the disc, following its colour.
    Image* lip = nullptr;
    VelqoButton* btnClick = nullptr;
    std::vector<VelqoLabel*> letterLabels;
    Node* locked = nullptr;
    Node* unlocked = nullptr;
    /// The marks of a won level, the current one, and one that is merely playable.
    Image* won = nullptr;
    Image* active = nullptr;
    Image* normal = nullptr;
    /// The level's number when it is the current one, and when it is not.
    VelqoLabel* lActive = nullptr;
    VelqoLabel* lNormal = nullptr;
    EffectCircleScaleOut* selectedEffect = nullptr;
    int levelID = -1;

    /// The angle is in degrees, clockwise from the top.
    static Vec2 RandomCircle(Vec2 centre, float radius, float angle);

    void updateButton(const std::any& data, int position) override;
    void onClickedButton() override;
    void onShowButtonAnim() const;

private:
    void onAwake() override;
    bool isActiveLevel() const;
    void refreshOneLvlButton(const ZoneModel& zone, int position);
    void showUnlockedLook(Color zoneColor) const;
    void showLabels(const std::vector<std::string>& letters) const;
    void startPlaying() const;
    void stopPlaying() const;
};

}  // namespace ombrila
