#pragma once

#include "engine/scene/component.h"

namespace ombrila {

class KPXGuiPanelInterface;
class VelqoLabel;

/// Keeps the panel of its node in front of the others.
class AlwaysOnTopScript final : public Component {
private:
    void whenAwake() override;
    void eachFrame() override;

    KPXGuiPanelInterface* rPanel = nullptr;
};

/// Shrinks its node on a big screen.
class BigPhoneScript final : public Component {
public:
    float bigScale = 0.8f;

private:
    void whenAwake() override;
};

/// Makes its node nearly as high as the screen, within bounds.
class FullHeightResizePanelScript final : public Component {
public:
    int minHeight = 400;
    int maxHeight = 1000;

private:
    void whenAwake() override;
};

class HighscoreScript final : public Component {
public:
    VelqoLabel* lHighscore = nullptr;
};

class SocialNetworkUtils final : public Component {};

}  // namespace ombrila
