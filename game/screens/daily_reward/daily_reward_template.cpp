/*
 * Builds the daily reward dialog: a dimmed card with a table of nine reward cards and a claim
 * button. The title and the texts are left for the panel to fill when it localizes. The cards are
 * stored in the order of their ids, by which the panel hands out rewards and recognises the chosen
 * one.
 */
#include "game/screens/daily_reward/daily_reward_ui.h"
#include "game/screens/daily_reward/reward_card.h"
#include "game/screens/templates.h"
#include "game/screens/widgets/game_kit.h"
#include "game/screens/widgets/panel_scripts.h"
#include "game/screens/widgets/pulses.h"

namespace ombrila {

namespace {

constexpr int kCardsPerSide = 3;
constexpr Vec2 kCardSize{150, 190};
constexpr Vec2 kCardPitch{182, 214};

DailyRewardButton* addCard(Node& table, int id) {
    // Ids run from left to right and from the top down. Id 0 gives (-1, 1), hence (-182, 214), and
    // id 5 gives (1, 0), hence (182, 0).
    const Vec2 fromMiddle{id % kCardsPerSide - 1, 1 - id / kCardsPerSide};
    Node& node =
        kit::group(table, "card" + std::to_string(id), {anchor::center, fromMiddle * kCardPitch, kCardSize});
    auto& card = node.add<DailyRewardButton>();
    card.btnInside = kit::bareButton(node, "btnInside");
    Node& face = kit::faceOf(card.btnInside->node());

    card.objIcon = &kit::group(face, "objIcon");
    kit::sunburst(*card.objIcon, 400);
    kit::image(*card.objIcon, "front", "card_front");
    kit::image(*card.objIcon, "coin", "coin_large", {anchor::center, {0, 24}, Vec2{86}});
    card.lText = kit::text(face, "lText", theme::title.sized(46), kit::bottomBand(14, 56, 10));
    // Added last, so that the back covers the icon and the amount until the card is turned.
    card.objSprite = &kit::image(face, "objSprite", "card_back")->node();
    return &card;
}

}  // namespace

void buildDailyReward(Node& root) {
    auto& panel = root.add<DailyRewardUI>();
    // A level that was ending or opening when the offer came goes on behind it.
    root.add<AlwaysOnTopScript>();
    const kit::Card card = kit::dimmedCard(root, {.height = 880, .title = ""});
    panel.lTitle = card.lTitle;
    panel.lText =
        kit::text(card, "lText", theme::caption.sized(30), kit::topBand(106, 60, theme::cardPadding));

    Node& table = kit::group(card, "table", {anchor::center, {0, -70}});
    // The index in btnRewards must equal the card's id, since the panel pairs them by one counter.
    for (int id = 0; id < kCardsPerSide * kCardsPerSide; ++id) panel.btnRewards.push_back(addCard(table, id));

    // It takes the place of the lowest cards, which are gone by the time it appears.
    panel.btnClose = kit::button(card, "btnClose", theme::primary, {anchor::bottom, {0, 94}});
    kit::faceOf(panel.btnClose->node()).add<LifeAnimScript>();
}

}  // namespace ombrila
