/*
 * Builds the node trees of three developer panels: the actions, the log and the coins. A builder
 * adds the panel's component, lays a dimmed card over the root, and connects the buttons to the
 * panel's methods. The two lists also hand over a row builder, which makes rows without content;
 * the panels fill these in later by position.
 */
#include "game/screens/developer/developer_ui.h"
#include "game/screens/developer/log_viewer.h"
#include "game/screens/templates.h"
#include "game/screens/widgets/game_kit.h"

namespace ombrila {

// Only developers see these, so their texts are not translated.

namespace {

constexpr float kActionHeight = 116;
constexpr float kLogLineHeight = 76;

void buildActionRow(Node& item) {
    auto& row = item.add<BtnDeveloperScript>();
    row.btnMain = kit::button(item, "btnMain", theme::secondary);
    row.lName = kit::faceOf(row.btnMain->node()).getInChildren<KPXLabel>();
}

void buildLogLine(Node& item) {
    // The text shrinks to size 12 and no further, so a long log line can still be wider than its
    // row; clipping cuts it at the edge.
    item.clipsChildren = true;
    Text& line = kit::group(item, "lName", Insets::all(2)).add<Text>();
    line.color = theme::ink;
    line.style = {.autoSize = FontSizeRange{12, 20}, .alignment = anchor::left};
    kit::shape(item, "rule", "white", theme::sand, kit::bottomBand(0, 2));
    item.add<BtnLabelConsole>().lName = &line;
}

}  // namespace

void buildDeveloperList(Node& root) {
    auto& panel = root.add<DeveloperUI>();
    const kit::Card card = kit::dimmedCard(root, {.height = 720, .title = "Developer"});
    kit::recyclingList(panel, card, kit::cardBody, {.cellSize = {0, kActionHeight}}, buildActionRow);

    Node& buttons = kit::buttonRow(card);
    kit::button(buttons, "btnReset", theme::reward, {}, {.title = "Erase all"})
        ->addOnClickDelegate(KPXDeveloperUI::onClickedReset);
    // Showing the list set the game's time to 0, so this button passes the resuming function along
    // with the close. A plain onClose() here would not ask for time to run again.
    kit::button(buttons, "btnResume", theme::primary, {}, {.title = "Resume"})->addOnClickDelegate([&panel] {
        panel.onClose(KPXDeveloperUI::justResumeTheGame);
    });
}

void buildLogViewer(Node& root) {
    auto& panel = root.add<KPXLogUIDialog>();
    const kit::Card card =
        kit::dimmedCard(root, {.height = 1060, .width = 710, .title = "Log", .hasClose = true});
    card.btnClose->addOnClickDelegate([&panel] { panel.onClose(); });
    kit::recyclingList(panel, card, Insets{24, theme::cardHeaderHeight, 24, 32},
                       {.cellSize = {0, kLogLineHeight}}, buildLogLine);
}

void buildDeveloperCoins(Node& root) {
    auto& panel = root.add<PswdUI>();
    const kit::Card card = kit::dimmedCard(root, {.height = 420, .title = "Coins", .hasClose = true});
    card.btnClose->addOnClickDelegate([&panel] { panel.onClose(); });
    // Made from the same constant that onClicked adds, so the label, here +70000, cannot differ
    // from the coins given.
    panel.lLabel = kit::titleText(card, "lLabel", kit::cardBody, "+" + std::to_string(PswdUI::kCoins));
    kit::button(kit::buttonRow(card), "btnAddCoins", theme::reward, {}, {.title = "Add", .icon = "coin"})
        ->addOnClickDelegate([&panel] { panel.onClicked(); });
}

}  // namespace ombrila
