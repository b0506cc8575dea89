#pragma once

#include <optional>

#include "framework/ui/kit/buttons.h"

namespace ombrila::kit {

struct CardOptions {
    float height = 520;
    float width = theme::cardWidth;
    /// With "" there is an empty title for the panel to fill.
    std::optional<Words> title;
    bool hasClose = false;
};

/// The parts of a dialog. It can be used as the card's node.
struct Card {
    Node& node;
    Image* backdrop = nullptr;
    VelqoLabel* lTitle = nullptr;
    VelqoButton* btnClose = nullptr;

    operator Node&() const { return node; }
};

/// Makes `root` a dialog: a cream card, which the panel's animations move, over a backdrop that
/// swallows taps. Add the panel to `root` first, and its `btnClose` is bound.
Card dialogCard(Node& root, const CardOptions& options = {});

/// What a card leaves between its header and its button row, for a message or a list.
inline constexpr Insets cardBody{theme::cardPadding, theme::cardHeaderHeight, theme::cardPadding,
                                 theme::cardFooterHeight};

/// A row at a card's bottom, named "buttons", whose visible buttons share its width.
Node& buttonRow(Node& card,
                const Place& place = bottomBand(theme::cardPadding, theme::buttonSize.y, theme::cardPadding));

}  // namespace ombrila::kit
