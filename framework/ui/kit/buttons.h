#pragma once

#include "framework/ui/controls/button.h"
#include "framework/ui/controls/toggle.h"
#include "framework/ui/kit/basics.h"

// A button's node holds its behaviour, an opacity group and the area that is tapped, which is never
// less than `theme::minTapSize`. All that is seen lies in its child "face". Each maker gives a
// `VelqoButton` unless it is asked for another: `kit::button<VelqoButtonV2>(...)`.

namespace ombrila::kit {

struct ButtonOptions {
    Words title;
    /// A sprite at the left of the title. One named "icon_..." takes the title's colour.
    std::string_view icon;
    /// With 0 it follows from the button's height.
    float fontSize = 0;
    /// Icon and title start at the left, to line up with those of the buttons above and below.
    bool isListed = false;
};

struct RoundButtonOptions {
    /// Small, under the icon.
    Words caption;
    Color fill = theme::glass;
    Color iconColor = theme::white;
    bool hasRing = true;
};

/// The node of a button with an empty face, and the two faces, for those who add the behaviour.
Node& buttonNode(Node& parent, std::string name, const Place& place);
Node& faceOf(const Node& button);
void drawPill(Node& button, const theme::ButtonColors& colors, const ButtonOptions& options);
void drawRound(Node& button, std::string_view icon, const RoundButtonOptions& options);
void bindFace(KPXButton& button);
void bindFace(KPXButtonV2& button);

template <class T = VelqoButton>
T* makeButton(Node& node) {
    auto& button = node.add<T>();
    bindFace(button);
    return &button;
}

/// A glossy pill with a lower lip. Its face has "lip", "body", "gloss", "icon" and "label".
template <class T = VelqoButton>
T* button(Node& parent, std::string name, const theme::ButtonColors& colors, const Place& place = {},
          const ButtonOptions& options = {}) {
    Node& node = buttonNode(parent, std::move(name), place.orSize(theme::buttonSize));
    drawPill(node, colors, options);
    return makeButton<T>(node);
}

/// An icon on a disc of dark glass. Its face has "body", "ring", "icon" and "label".
template <class T = VelqoButton>
T* roundButton(Node& parent, std::string name, std::string_view icon, const Place& place = {},
               const RoundButtonOptions& options = {}) {
    Node& node = buttonNode(parent, std::move(name), place.orSize(Vec2{theme::roundButtonSize}));
    drawRound(node, icon, options);
    return makeButton<T>(node);
}

/// A button with no look, such as a list's cell: build one in `faceOf(button->node())`.
template <class T = VelqoButton>
T* bareButton(Node& parent, std::string name, const Place& place = fill) {
    return makeButton<T>(buttonNode(parent, std::move(name), place));
}

void drawSwitch(KPXToogleButtonScript& script);

/// An on/off switch: a knob on the right of a green track with a tick, or on the left of a plain one.
template <class T = VelqoToogleButtonScript>
T* toggle(Node& parent, std::string name, KPXButtonToogleType type, const Place& place = {}) {
    Node& node = bareButton(parent, std::move(name), place.orSize(theme::switchSize))->node();
    // Inactive meanwhile, so that the switch reads its setting only once it knows which that is.
    node.setActive(false);
    auto& script = node.add<T>();
    script.buttonType = type;
    drawSwitch(script);
    node.setActive(true);
    return &script;
}

}  // namespace ombrila::kit
