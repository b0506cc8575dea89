/*
 * Builds the node tree of the settings panel and stores in SettingsUI the controls that its
 * methods use later. Everything that scrolls sits in one column, whose sections are placed by a
 * chain of constants: each top is worked out from the section above, and the content length from
 * the last one. Most texts are left empty here, because SettingsUI::onLocalize fills them in.
 */
#include "game/screens/settings/settings_ui.h"
#include "game/screens/settings/switches.h"
#include "game/screens/templates.h"
#include "game/screens/widgets/game_kit.h"

namespace ombrila {

namespace {

constexpr float kColumnWidth = 668;
constexpr float kRowHeight = theme::minTapSize;
// Must equal the number of addSwitch calls in addSwitches, or the card no longer fits its rows and
// the sections below are misplaced.
constexpr int kSwitchCount = 6;
constexpr float kCardPadding = 12;
constexpr float kSwitchesHeight = kSwitchCount * kRowHeight + 2 * kCardPadding;
constexpr float kSubTitleTop = kSwitchesHeight + 20;
constexpr float kChoicesTop = kSubTitleTop + 62;
constexpr Vec2 kChoiceSize{210, 168};
// With rows 100 high, the card takes 6 * 100 + 24 = 624, the subtitle starts at 644, the choices
// at 706 and the links at 706 + 168 + 36 = 910.
constexpr float kLinksTop = kChoicesTop + kChoiceSize.y + 36;
constexpr Vec2 kLinkSize{324, 92};
/// With room to scroll clear of the banner.
constexpr float kContentLength = kLinksTop + 2 * kLinkSize.y + theme::gap + 150;

/// Adds the next row to the card, and returns its label.
template <class Switch = SettingsSwitch>
VelqoLabel* addSwitch(Node& card, std::string name, std::string_view icon, KPXButtonToogleType type,
                      const kit::Words& words = {}) {
    // The count of rows so far serves as the index, so the card must hold nothing but rows.
    const int index = card.childCount();
    Node& row =
        kit::group(card, name + "Row",
                   kit::topBand(kCardPadding + kRowHeight * static_cast<float>(index), kRowHeight, 30));
    // The line straddles the border with the row above, which the first row does not have.
    if (index > 0) kit::shape(row, "rule", "white", theme::sand, kit::topBand(-1, 2));
    kit::image(row, "icon", icon, {anchor::left, {26, 0}, Vec2{48}}, theme::softInk);
    kit::toggle<Switch>(row, std::move(name), type, {anchor::right, {-theme::switchSize.x / 2 + 6, 0}});
    return kit::text(row, "label", theme::body.sized(36).oneLine().aligned(anchor::left),
                     Insets{74, 0, 130, 0}, words);
}

void addSwitches(SettingsUI& settings, Node& column) {
    using Type = KPXButtonToogleType;
    Node& card =
        kit::shape(column, "switches", "rounded_large", theme::cream, kit::topBand(0, kSwitchesHeight))
            ->node();
    settings.lSwitchMusic = addSwitch(card, "switchMusic", "icon_music", Type::musicButton);
    settings.lSwitchSound = addSwitch(card, "switchSound", "icon_sound", Type::soundButton);
    settings.lHapticFeedback = addSwitch(card, "switchHaptic", "icon_haptic", Type::vibrateButton);
    settings.lSwitchNotification =
        addSwitch(card, "switchNotifications", "icon_bell", Type::notificationButton);
    // This label is not kept in SettingsUI: it gets its text key here, so onLocalize has nothing
    // to set.
    addSwitch<TrackingSwitch>(card, "switchTracking", "icon_tracking", Type::customButton,
                              kit::key("settingsui_tracking"));
    settings.lSwitchGameCenter =
        addSwitch<GameServicesSwitch>(card, "switchGameServices", "icon_trophy", Type::customButton);
}

// The position picks the language and the flag alike, so kFlags must follow the order of
// activeLanguages. A position past either end makes at() throw.
VelqoToogleButtonScript* addWordLanguage(Node& column, int pos) {
    const std::string language = SettingsUI::activeLanguages.at(pos);
    constexpr std::array kFlags{"flag_english", "flag_french", "flag_spain"};
    // Half the free width is (668 - 210) / 2 = 229, so positions 0, 1 and 2 land at -229, 0 and
    // 229: the outer two touch the column's edges, with gaps of 19 between them. This spacing
    // holds for three languages.
    const float x = static_cast<float>(pos - 1) * (kColumnWidth - kChoiceSize.x) / 2;
    Node& node = kit::bareButton(column, "btnWords" + language,
                                 {anchor::top, {x, -kChoicesTop - kChoiceSize.y / 2}, kChoiceSize})
                     ->node();
    auto& choice = node.add<SettingsSwitch>();
    choice.buttonType = KPXButtonToogleType::oneWayButton;

    Node& face = kit::faceOf(node);
    kit::shape(face, "paper", "rounded", theme::cream);
    kit::image(face, "flag", kFlags.at(pos), {anchor::top, {0, -64}, Vec2{84}});
    kit::text(face, "label", theme::title.sized(32), kit::bottomBand(14, 44, 14),
              KPXLocalization::getLanguageName(language));
    choice.btnEnable =
        &kit::shape(face, "btnEnable", "rounded_outline", theme::green, Insets::all(-4))->node();
    // A child of the outline, so that the outline and the tick appear and vanish as one node.
    Node& mark = kit::image(*choice.btnEnable, "mark", "circle", {anchor::topRight, {-14, -14}, Vec2{52}},
                            theme::green)
                     ->node();
    kit::image(mark, "tick", "check", Insets::all(10));
    return &choice;
}

/// Two to a row.
VelqoButton* addLink(Node& column, int index, std::string name, const kit::ButtonOptions& options) {
    // Even indices go left and odd ones right, with centres (668 - 324) / 2 = 172 from the middle.
    // Index 3 is thus the right link of the second row.
    const float side = index % 2 == 0 ? -1 : 1;
    const int row = index / 2;
    const Vec2 centre{side * (kColumnWidth - kLinkSize.x) / 2,
                      -kLinksTop - kLinkSize.y / 2 - (kLinkSize.y + theme::gap) * static_cast<float>(row)};
    // Of the caller's options, the title and the icon are passed on; the font size and the listing
    // are fixed here, and anything else set there has no effect.
    return kit::button(column, std::move(name), theme::secondary, {anchor::top, centre, kLinkSize},
                       {.title = options.title, .icon = options.icon, .fontSize = 32, .isListed = true});
}

}  // namespace

void buildSettings(Node& root) {
    auto& settings = root.add<SettingsUI>();
    root.add<OpacityGroup>();
    kit::nightBackdrop(root);
    Node& safe = kit::safeArea(kit::group(root, SettingsUI::kMainPanelName));

    // The inset at the top keeps free the strip where the top bar is added below.
    settings.mainScrollView =
        kit::scrollView(safe, "mainScrollView", Insets{.top = theme::topBarHeight}, kContentLength);
    // A place names the centre, so half the length downwards makes the column start at the top of
    // the content.
    Node& column = kit::group(*settings.mainScrollView->content, "column",
                              {anchor::top, {0, -kContentLength / 2}, {kColumnWidth, kContentLength}});
    addSwitches(settings, column);
    settings.lSubTitle =
        kit::text(column, "lSubTitle", theme::title.sized(36).light(), kit::topBand(kSubTitleTop, 52));
    for (int pos = 0; pos < std::ssize(SettingsUI::activeLanguages); ++pos) {
        // Pushed in the order of the languages, since addActionsToWordButtons turns the index in
        // this list into the button's id.
        settings.toogleWordLangButtons.push_back(addWordLanguage(column, pos));
    }
    settings.btnLanguages = addLink(column, 0, "btnLanguages", {.icon = "icon_globe"});
    settings.btnFeedback = addLink(column, 1, "btnFeedback", {.icon = "icon_mail"});
    settings.btnPrivacyPolicy = addLink(column, 2, "btnPrivacyPolicy", {.icon = "icon_shield"});
    settings.btnAboutUs = addLink(column, 3, "btnAboutUs", {.icon = "icon_info"});

    Node& bar = kit::topBar(safe);
    settings.btnClose = kit::roundButton(bar, "btnClose", "icon_back", kit::topBarSlot(0));
    settings.lTitle = kit::text(bar, "lTitle", theme::title.light(), Insets{110, 0, 110, 0});
}

}  // namespace ombrila
