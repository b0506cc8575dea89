#pragma once

#include "engine/scene/component.h"
#include "game/model/data/level_model.h"

namespace ombrila {

/// A part of the level screen. It is created once, and then reset, started and finished for each level.
class ManagerControllerBase : public Component {
public:
    virtual void create() = 0;
    virtual void reset(const LevelPtr& level) = 0;
    virtual void start() = 0;
    /// Returns the milliseconds that its exit takes.
    virtual int finish() = 0;
    /// The screen's proportions have changed.
    virtual void recalculateSize() {}
};

}  // namespace ombrila
