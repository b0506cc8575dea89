#pragma once

#include <string>

#include "framework/ui/panels/functions_base.h"

namespace ombrila {

class VelqoLabel;

/// A short line that says why something cannot be had.
class WarningMessageScript final : public Component {
public:
    /// Holds the text, and is what moves.
    Node* plate = nullptr;
    VelqoLabel* lText = nullptr;

    /// Ignored while another warning shows.
    void showWarningFor(const std::string& text);
    void reset();
    void hide() { reset(); }

private:
    void whenAwake() override { reset(); }

    bool isPresenting = false;
    LazyAnimID animID;
};

}  // namespace ombrila
