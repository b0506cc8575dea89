/*
 * Builds a dialog's card with its backdrop, title and close button, and the row that holds its
 * buttons. `dialogCard` hands back pointers to the parts; `lTitle` and `btnClose` stay null when
 * the options do not ask for them. `buttonRow` adds a group with an `EvenRow` on it, which lays
 * out the row's children again after each frame, so buttons may be added, shown or hidden later
 * without a further call.
 */
#include "framework/ui/kit/dialogs.h"

#include <algorithm>

#include "framework/ui/panels/panel.h"

namespace ombrila::kit {
namespace {

constexpr float kCardLip = 10;
constexpr float kCloseSize = 64;
constexpr float kCloseInset = 60;
constexpr float kTitleTop = 20;
constexpr float kTitleHeight = 88;
constexpr float kTitleSideInset = 112;

/// Shares its node's width among the visible children, centred, none wider than a usual button.
class EvenRow final : public Component {
    void whenEnabled() override { arrange(); }
    void afterFrame() override { arrange(); }

    // Positions count from the row's middle. Two visible children in a row 552 wide get (552 - 20)
    // / 2 = 266 each, at x -143 and 143; a lone one is capped at 400 and sits at 0.
    void arrange() {
        const auto& children = node().children();
        const auto count = static_cast<float>(std::ranges::count_if(children, &Node::isActive));
        // A row with nothing visible would otherwise divide by zero.
        if (count == 0) return;
        const float width =
            std::min((node().size().x - theme::gap * (count - 1)) / count, theme::buttonSize.x);
        float x = -(width + theme::gap) * (count - 1) / 2;
        for (const auto& child : children) {
            if (!child->isActive()) continue;
            child->place(anchor::center, {x, 0}, {width, child->size().y});
            x += width + theme::gap;
        }
    }
};

}  // namespace

Card dialogCard(Node& root, const CardOptions& options) {
    if (!root.get<OpacityGroup>()) root.add<OpacityGroup>();
    Image* sheet = backdrop(root);
    Card card{group(root, KPXGuiPanelInterface::kMainPanelName,
                    {anchor::center, {0, 0}, {options.width, options.height}}),
              sheet};
    card.node.hitArea = HitArea::box();
    dropShadow(card);
    // As high as the paper but 10 lower, so a strip of 10 shows below it.
    shape(card, "lip", "rounded_large", theme::darkSand, Insets{.top = kCardLip, .bottom = -kCardLip});
    shape(card, "paper", "rounded_large", theme::cream);

    if (options.title) {
        card.lTitle =
            titleText(card, "lTitle", topBand(kTitleTop, kTitleHeight, kTitleSideInset), *options.title);
        card.lTitle->style.autoSize = FontSizeRange{theme::captionSize, theme::titleSize};
    }
    if (options.hasClose) {
        card.btnClose = roundButton(card, "btnClose", "icon_close",
                                    {anchor::topRight, Vec2{-kCloseInset}, Vec2{kCloseSize}},
                                    {.fill = theme::sand, .iconColor = theme::softInk, .hasRing = false});
        if (auto* panel = root.get<KPXGuiPanelInterface>()) panel->btnClose = card.btnClose;
    }
    return card;
}

Node& buttonRow(Node& card, const Place& place) {
    Node& row = group(card, "buttons", place);
    row.add<EvenRow>();
    return row;
}

}  // namespace ombrila::kit
