/*
 * Builds the shop panel and the video button, which kit::adsButton also offers to other screens.
 * buildShop makes the card first, then the list on it, and puts the video row into the list's
 * scrolling content. The button's parts are handed to VelqoAdsButton as pointers, and that class
 * decides at run time which of them show.
 */
#include "game/screens/shop/ads_button.h"
#include "game/screens/shop/shop_ui.h"
#include "game/screens/templates.h"
#include "game/screens/widgets/fades.h"
#include "game/screens/widgets/game_kit.h"
#include "game/screens/widgets/pulses.h"

namespace ombrila {

namespace {

constexpr float kCardHeight = 730;
constexpr float kListHeight = 310;
constexpr Vec2 kNoteSize{440, 72};

/// The list needs a kind of item, although it shows none.
class ShopItem final : public KPXButtonBaseScript {
    void updateButton(const std::any& /*data*/, int /*position*/) override {}
};

void addCountdown(VelqoAdsButton& ads) {
    Node& plate = kit::shape(ads.node(), "countdown", "pill", theme::ink.withAlpha(0.8f))->node();
    ads.countdown = &plate;
    // Letters and bands are shares of the plate's height, so the place must already have a size. A
    // plate 100 high gets letters of 24 and 38, with the upper band from 12 to 44 below its top.
    const float height = plate.size().y;
    const auto lettering = theme::title.colored(theme::white);
    ads.lNextAds = kit::text(plate, "lNextAds", lettering.sized(height * 0.24f),
                             kit::topBand(height * 0.12f, height * 0.32f, height * 0.25f));
    ads.lTimer = kit::text(plate, "lTimer", lettering.sized(height * 0.38f),
                           kit::bottomBand(height * 0.1f, height * 0.48f));
}

void addNoMoreAdsNote(VelqoAdsButton& ads) {
    // Its right end stays with the button's, which may be near the edge of a card.
    const float overhang = std::max(kNoteSize.x - ads.node().size().x, 0.0f);
    // Beside a button 300 wide, the note of 440 overhangs by 140, so its centre moves 70 to the
    // left and both right ends meet at 150. Next to a button wider than the note the overhang is
    // 0, and the note is centred. Its lower edge is 8 above the button.
    const kit::Place above{anchor::top, {-overhang / 2, kNoteSize.y / 2 + 8}, kNoteSize};
    ads.dialogNoMoreAds = &kit::shape(ads.node(), "dialogNoMoreAds", "pill", theme::red, above)->node();
    ads.lDialogNoMoreAds = kit::text(*ads.dialogNoMoreAds, "lDialogNoMoreAds",
                                     theme::title.sized(30).colored(theme::white), Insets{24, 0, 24, 0});
    ads.dialogNoMoreAds->setActive(false);
}

void addTreasure(Node& card) {
    Node& treasure = kit::group(card, "treasure", {anchor::top, {0, -270}});
    kit::sunburst(treasure, 400);
    // The animation goes on the coins and not on the group, so it leaves the rays and the twinkles
    // alone.
    kit::image(treasure, "coins", "coin_pile", {anchor::center, {0, 0}, {252, 196}})
        ->node()
        .add<LifeAnimScript>();
    kit::twinkles(treasure, {{-96, 10}, {20, 84}, {100, -20}});
}

void addVideoRow(ShopUI& shop, Node& content) {
    kit::bodyText(content, "lOffer", kit::topBand(0, 52, theme::cardPadding),
                  kit::key("shopui_btn_watch_video"));
    Node& row = kit::shape(content, "listItemAds", "rounded_large", theme::sand,
                           kit::topBand(ShopUI::kRowTop, ShopUI::kRowHeight, 32))
                    ->node();
    shop.listItemAds = &row;
    kit::image(row, "coin", "coin_large", {anchor::left, {74, 0}, Vec2{92}});
    // Places give centres: the coin ends at 74 + 46 = 120 and this label starts at 188 - 55 = 133.
    shop.lAdsCoins = kit::text(row, "lAdsCoins", theme::title.sized(60).aligned(anchor::left),
                               {anchor::left, {188, 0}, {110, 90}});
    // The button's right edge is 174 - 150 = 24 inside the row, and so is that of its note.
    shop.btnWatchAds = kit::adsButton(row, "btnAds", {anchor::right, {-174, 0}, {300, 100}});
}

}  // namespace

VelqoAdsButton* kit::adsButton(Node& parent, std::string name, const Place& place) {
    Node& node = group(parent, std::move(name), place);
    auto& ads = node.add<VelqoAdsButton>();
    ads.btnWatchAds = button(node, "btnWatchAds", theme::video, fill, {.icon = "icon_video"});
    Image* shade = shape(faceOf(ads.btnWatchAds->node()), "shade", "pill", Color{0, 0, 0, 0.5f});
    // Takes the button's own border scale, so that the rounded ends of the two coincide.
    shade->borderScale = ads.btnWatchAds->mainImage->borderScale;
    ads.shade = &shade->node();
    // The countdown and the note are attached to the outer node, not to btnWatchAds: that button
    // is deactivated during the cool-down and would take its children with it.
    addCountdown(ads);
    addNoMoreAdsNote(ads);
    return &ads;
}

void buildShop(Node& root) {
    auto& shop = root.add<ShopUI>();
    const kit::Card card = kit::dimmedCard(root, {.height = kCardHeight, .title = "", .hasClose = true});
    // The whole panel slides in from above, and the backdrop must cover the screen all the way.
    card.backdrop->node().stretch({.bottom = -2 * root.size().y});
    shop.darkScript = card.backdrop->node().get<BackgroundDarkScript>();
    shop.lTitle = card.lTitle;

    addTreasure(card);
    // Has to come before addVideoRow, which needs shop.mainScrollView to be set. The list gets no
    // items, as its one row is added by hand.
    kit::recyclingList(shop, card, kit::bottomBand(0, kListHeight), {},
                       [](Node& item) { item.add<ShopItem>(); });
    addVideoRow(shop, *shop.mainScrollView->content);
}

}  // namespace ombrila
