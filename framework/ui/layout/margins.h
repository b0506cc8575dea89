#pragma once

#include "engine/scene/node.h"

namespace ombrila {

/// Moves its node clear of the notch, or of the home bar, on a tall phone.
class iPhoneXMargin : public Component {
public:
    static constexpr int TOP_MARGIN = 80;
    static constexpr int BOTTOM_MARGIN = 50;

    bool isTopMargin = false;
    bool isBottomMargin = false;

protected:
    void whenAwake() override { startPosition = node().anchoredPosition(); }
    void whenEnabled() override;

private:
    Vec2 startPosition{0, 0};
};

/// Shrinks a stretched node clear of the notch and the home bar on a tall phone.
class VelqoSafeMargin : public Component {
public:
    static constexpr int kNotchMargin = 60;

    bool isTopAllowed = true;
    bool isBottomAllowed = true;
    bool useAuto = true;
    int offset = kNotchMargin;

    void updateMargin();

protected:
    void whenAwake() override;
    void whenStarted() override { updateMargin(); }

private:
    float designedBottom = 0;
    float designedTop = 0;
};

/// Lets a stretched node reach beyond its parent's left and right, further on a big screen.
class OffsetForGameUIIpadButtons : public Component {
public:
    float offset = 0;
    float minOffset = 10;

protected:
    void whenEnabled() override;
};

/// Sizes one node from another along one axis, as a plate behind a text.
class KPXAspectRatioViews : public Component {
public:
    /// Its own node unless set.
    Node* viewMain = nullptr;
    Node* viewChangable = nullptr;
    bool isHorizontal = true;
    /// Before and after.
    Vec2 margin{0, 0};

    void updateAspectRationSize();
};

}  // namespace ombrila
