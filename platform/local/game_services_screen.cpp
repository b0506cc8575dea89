/*
 * Shows titled rows, or a message when there are none, in a dialog on the platform layer. The row
 * count decides both the card's height and the length of the scrolled content. Both variants go
 * through one function that removes an earlier screen of the same name and adds the emblem before
 * the rest is filled in.
 */
#include "platform/local/game_services_screen.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/widgets/scroll_view.h"
#include "platform/local/platform_dialog.h"
#include "services/dialog_parts.h"

namespace ombrila {
namespace {

// Also the key by which an open screen is found and replaced, so both uses must keep the same
// name.
constexpr const char* kName = "GameServicesScreen";
constexpr float kRowHeight = 100;
// Row height plus a space of 12.
constexpr float kRowPitch = 112;
constexpr std::size_t kMostRowsShown = 5;
// Space for the title and emblem above the list. The card's height and the list's insets both use
// this and the value below, so they have to change together.
constexpr float kAboveList = 284;
constexpr float kBelowList = 120;
constexpr float kEmptyHeight = 700;

void addRow(Node& list, float top, const GameServicesRow& row) {
    Node& well = kit::shape(list, "row", "rounded", theme::sand, kit::topBand(top, kRowHeight))->node();
    kit::image(well, "icon", row.sprite, {anchor::left, {56, 0}, Vec2{60}});
    // The icon is centred at 56 and 60 wide, so it ends at 86 and leaves 18 before the name.
    kit::text(well, "lName", theme::body.oneLine().aligned(anchor::left), Insets{.left = 104, .right = 140},
              row.title);
    kit::text(well, "lValue", theme::body.oneLine().aligned(anchor::right),
              {anchor::right, {-88, 0}, {120, kRowHeight}}, row.value);
}

void addRows(Node& card, const std::vector<GameServicesRow>& rows) {
    const Insets place{theme::cardPadding, kAboveList, theme::cardPadding, kBelowList};
    // The content counts all the rows, while the card grows only up to five. With five or fewer
    // the content is exactly as high as its window; with eight, 896 scrolls within 560.
    ScrollView* list = kit::scrollView(card, "list", place, kRowPitch * static_cast<float>(rows.size()));
    float top = 0;
    // The exchange hands over the current top and moves on by one pitch: 0, 112, 224.
    for (const GameServicesRow& row : rows) addRow(*list->content, std::exchange(top, top + kRowPitch), row);
}

void showCard(const std::string& titleKey, float height, const PlatformDialog::Builder& fill) {
    // Removed before the new one opens, so two screens never lie on top of each other and the name
    // stays unique.
    if (Node* earlier = engine().scene().platformLayer().find(kName)) earlier->destroyNow();
    PlatformDialog::show(kName, {.height = height, .title = kit::key(titleKey), .hasClose = true},
                         [&](PlatformDialog& dialog, const kit::Card& card) {
                             addEmblem(card, "icon_trophy", theme::gold);
                             fill(dialog, card);
                         });
}

}  // namespace

void showGameServicesScreen(const std::string& titleKey, const std::vector<GameServicesRow>& rows,
                            const std::string& emptyKey) {
    if (rows.empty()) {
        // This closure and the one below hold references to the parameters, so they are valid only
        // while this call lasts.
        return showCard(titleKey, kEmptyHeight, [&](PlatformDialog& dialog, Node& card) {
            addMessageBelowEmblem(card, emptyKey);
            dialog.closeWith(kit::button(kit::buttonRow(card), "btnOK", theme::primary, {},
                                         {kit::key("dialogui_btn_ok")}));
        });
    }
    const auto rowsShown = static_cast<float>(std::min(rows.size(), kMostRowsShown));
    // Three rows give 284 + 336 + 120 = 740; five or more give 964.
    showCard(titleKey, kAboveList + rowsShown * kRowPitch + kBelowList,
             [&](PlatformDialog& /*dialog*/, Node& card) {
                 addRows(card, rows);
                 kit::captionText(card, "lNote", kit::bottomBand(36, 76, theme::cardPadding),
                                  kit::key("gameservices_local_note"));
             });
}

}  // namespace ombrila
