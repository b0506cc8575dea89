#pragma once

#include "engine/widgets/slider.h"
#include "framework/ui/controls/counter.h"
#include "framework/ui/kit/buttons.h"

namespace ombrila::kit {

struct CounterOptions {
    std::string_view icon = "coin";
    /// The green plus that says that more can be had.
    bool hasPlus = true;
};

void drawCounter(KPXCounter& counter, const CounterOptions& options);

/// An icon and a number on a pill of dark glass, all of it a button. T is the game's counter.
template <class T>
T* counter(Node& parent, std::string name, const Place& place = {}, const CounterOptions& options = {}) {
    auto& made = buttonNode(parent, std::move(name), place.orSize(theme::counterSize)).template add<T>();
    drawCounter(made, options);
    return &made;
}

struct Badge {
    Node& node;
    VelqoLabel* label = nullptr;
};

/// A number on a red disc at the top right of `parent`. For a button, give its face.
Badge badge(Node& parent, std::string name, const Words& words = {});

/// A pill that fills from the left.
Slider* progressBar(Node& parent, std::string name, const Place& place, Color color = theme::green);

/// A ring that turns for as long as it is shown.
Image* spinner(Node& parent, std::string name, const Place& place = {}, Color color = theme::white);

}  // namespace ombrila::kit
