#pragma once

#include <span>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace ombrila {

/// The pictures that many screens share. The first to wake is the one.
class KPXFactorySprites : public Component {
public:
    /// By reward type.
    std::vector<Picture> gameRewardItemSprites;

    static KPXFactorySprites* FS();

    /// Both give an empty picture for a position outside the list.
    Picture getReardItemSprite(int idAsPosition) const {
        return checkAndReturn(gameRewardItemSprites, idAsPosition);
    }
    static Picture checkAndReturn(std::span<const Picture> table, int pos);
    static bool checkIfDiffThanNull(std::span<const Picture> table, int pos) {
        return static_cast<bool>(checkAndReturn(table, pos));
    }

protected:
    void whenAwake() override;
};

}  // namespace ombrila
