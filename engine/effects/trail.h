#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace ombrila {

/// A ribbon along the way that its node has come, which narrows and fades toward its end.
class Trail final : public Component {
public:
    /// For how many seconds a point of the way is shown, whatever the time scale.
    float time = 0.2f;
    /// At the node, in interface units.
    float width = 24;
    Color color;

    void clear() { points_.clear(); }

    void draw(Painter& painter) override;

private:
    struct Point {
        /// In the canvas's space.
        Vec2 position;
        float age;
    };

    void whenDisabled() override { clear(); }
    void afterFrame() override;

    /// The oldest first.
    std::vector<Point> points_;
};

}  // namespace ombrila
