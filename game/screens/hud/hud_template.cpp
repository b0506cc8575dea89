/*
 * Builds the level screen's node tree and fills in the pointers through which `GameHudUI` works.
 * `buildLevelScreen` makes the grid's and the wheel's areas first, then the board, and then hangs
 * buttons, messages and effects on them. The helpers pass everything through the `hud` reference,
 * and some read pointers that earlier steps have set, so their order counts. Components that
 * `GameHudUI::onAwake` fetches with `get` must sit on the very nodes chosen here.
 */
#include <utility>

#include "engine/scene/node.h"
#include "framework/ui/animation/particle_groups.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/layout/margins.h"
#include "framework/ui/text/label.h"
#include "game/board/board_template.h"
#include "game/board/grid/grid_manager.h"
#include "game/board/tutorial/tapping_hand.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/screens/balloon/balloon.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/effects/highlights.h"
#include "game/screens/effects/particles.h"
#include "game/screens/hints/letter_buttons.h"
#include "game/screens/hints/video_button.h"
#include "game/screens/hud/definitions_badge.h"
#include "game/screens/hud/height_ratio.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/hud/level_gates.h"
#include "game/screens/hud/praise.h"
#include "game/screens/hud/star_counter.h"
#include "game/screens/hud/value_labels.h"
#include "game/screens/hud/warning.h"
#include "game/screens/templates.h"
#include "game/screens/texts/loc.h"
#include "game/screens/widgets/fades.h"
#include "game/screens/widgets/game_kit.h"
#include "game/screens/widgets/slides.h"

namespace ombrila {

namespace {

// How far above its resting place the top bar starts when it slides in, and how far up it goes on
// leaving.
constexpr float kTopBarTravel = 180;
constexpr Vec2 kStarCounterSize{156, theme::minTapSize};
constexpr float kStarRingDiameter = 170;

constexpr float kWordBand = GameHeightRatio::UNDER_CIRCLE_WORD_PANEL_HEIGHT;
constexpr float kHintButtonSize = 100;
/// At the wheel's shoulders, as far out as the narrowest screen allows.
constexpr float kHintButtonX = 299;
// Measured from the top edge of the wheel's area: -100 - 48 = -148. A button 100 high, centred
// there, reaches up to -98, about where the word's band ends.
constexpr float kHintButtonY = -kWordBand - 48;
constexpr float kHintButtonTravel = 180;
// Shared by the free, paid and unlock-word buttons, which therefore cover one another. Their
// visibility decides which one the player sees.
constexpr kit::Place kHintButtonPlace{anchor::center, {0, 0}, Vec2{kHintButtonSize}};

// The rings are started one after another, 300 ms apart, so a higher count also makes the whole
// effect longer.
constexpr int kCircleCount = 3;
constexpr float kCircleDiameter = 230;
constexpr Color kPlateColor = theme::night.withAlpha(0.92f);
/// Darker than the top bar's glass, since the ground is busier than the sky.
constexpr Color kHintButtonColor = theme::glass.withAlpha(0.72f);

/// Across the screen; `GameHeightRatio` gives it its true place when a level starts.
Node& addArea(Node& safeArea, std::string name, float bottom, float height) {
    // With the pivot on the lower edge, `bottom` is the distance from the safe area's bottom to
    // the node's own bottom, and a change of height moves only the upper edge.
    return kit::group(safeArea, std::move(name), kit::bottomBand(0, height))
        .setPivot(anchor::bottom)
        .setAnchoredPosition({0, bottom});
}

// Nodes listed here have their visibility checked again in each `refreshUIButtons`.
void hideInTutorial(GameHudUI& hud, Node& node) {
    hud.btnToCheckForLevelsStart.push_back(&node.add<UpdateParentVisibilityPerLevel>());
}

void addDefinitionsButton(GameHudUI& hud, Node& bar) {
    hud.btnDictionary = kit::roundButton(bar, "btnDictionary", "icon_book", kit::topBarSlot(1));
    Node& face = kit::faceOf(hud.btnDictionary->node());
    hud.notifications = &hud.btnDictionary->node().add<NotificationDictionaryButtonScript>();
    hud.notifications->shineEffect = kit::shine(face);
    const kit::Badge badge = kit::badge(face, "normalNotificationParent");
    hud.notifications->normalNotificationParent = &badge.node;
    hud.notifications->normalNotificationValue = badge.label;
    // The grid must already be set on `hud`, which is why the top bar is added after the board.
    hud.gameMapMgr->btnSuitcase = &hud.btnDictionary->node();
}

void addCounters(GameHudUI& hud, Node& bar) {
    hud.coinCounter = kit::coinCounter(bar);
    Node& coins = hud.coinCounter->node();
    hud.btnShop = kit::bareButton(coins, "btnShop", kit::topBarRight(Vec2{theme::minTapSize}));
    // The plus sign moves onto the shop button's face, so it follows that face when the button is
    // pressed.
    kit::faceOf(coins).find("plus")->setParent(kit::faceOf(hud.btnShop->node()));

    kit::Place starsPlace = kit::topBarRight(kStarCounterSize);
    // Both counters are placed from the right edge of the bar; this moves the stars left by the
    // coin counter's width and one gap.
    starsPlace.position.x -= theme::counterSize.x + theme::gap;
    hud.starCounter =
        kit::counter<StarCounter>(bar, "starCounter", starsPlace, {.icon = "star", .hasPlus = false});
    hud.starCounter->effectCircleScaleOut =
        kit::ring(*hud.starCounter->icoImage, "effectCircleScaleOut", kStarRingDiameter, theme::gold);
    hideInTutorial(hud, hud.starCounter->node());
}

// One node carries both the entry and the exit animation. The exit takes the entry's end points
// the other way round, so the bar leaves by the path it came, and a change to the entry's travel
// carries over.
void addTopBar(GameHudUI& hud, Node& safeArea) {
    AnimMoveToButtons* entry = kit::slideIn(safeArea, "topButtons", {.from = {0, kTopBarTravel}});
    auto& exit = entry->node().add<AnimHideTopButtons>();
    exit.startPosition = entry->stopPosition;
    exit.stopPosition = entry->startPosition;
    exit.stopAlpha = 0;
    exit.duration = 0.3f;
    hud.topButtonsAnim = entry;
    hud.topButtonsHideAnim = &exit;

    Node& bar = kit::topBar(entry->node());
    hud.btnClose = kit::roundButton(bar, "btnClose", "icon_back", kit::topBarSlot(0));
    addDefinitionsButton(hud, bar);
    addCounters(hud, bar);
}

/// A place beside the wheel that slides in from its side of the screen: -1 is left and 1 right.
Node& addSideSlot(GameHudUI& hud, Node& wheelArea, std::string name, float side) {
    // The rail holds the resting place and the slot moves within it, so the slide can work with
    // offsets from 0. On the right the slot starts at +180 and on the left at -180, further out
    // than its rail in both cases.
    Node& rail = kit::group(wheelArea, "rail", {anchor::top, {side * kHintButtonX, kHintButtonY}});
    Node& slot = kit::group(rail, std::move(name), kHintButtonPlace);
    slot.add<OpacityGroup>();
    auto& slide = slot.add<AnimMoveOneDirectionButtons>();
    slide.startPosition = side * kHintButtonTravel;
    slide.delay = 0.1f;
    slide.duration = 0.2f;
    // `onAnimation` and `onAnimationHide` play the slides in this list; a slot left out of it
    // would not move with the others.
    hud.animButtonList.push_back(&slide);
    return slot;
}

/// A small plate that hangs from a round button.
Node& addTag(Node& face, std::string name, float drop) {
    // `drop` is how far the plate's middle lies below the face's lower edge. At 6, a plate 38 high
    // covers the lowest 13 units of the face.
    return kit::shape(face, std::move(name), "pill", kPlateColor, {anchor::bottom, {0, -drop}, {92, 38}})
        ->node();
}

// Needs the wheel on `hud`, since the free button is registered with it as a tutorial highlight.
void addLetterButtons(GameHudUI& hud, Node& wheelArea) {
    Node& slot = addSideSlot(hud, wheelArea, "letterHintSlot", 1);
    hud.letterHintSlot = &slot;
    hud.btnRandomHintFree =
        kit::roundButton(slot, "btnRandomHintFree", "bulb", kHintButtonPlace, {.fill = kHintButtonColor});
    hud.btnRandomHintPaid =
        kit::roundButton(slot, "btnRandomHintPaid", "bulb", kHintButtonPlace, {.fill = kHintButtonColor});
    // Belongs to the slot and not to one of the buttons, so it can play whichever of them is
    // showing.
    hud.shineNormalHint = kit::shine(slot, "shineNormalHint");
    addTutorialHighlight(*hud.letterInputMgr, hud.btnRandomHintFree->node());
    // Hidden by `onAwake`, or it would lie over the two hint buttons.
    hud.btnUnlockWord = kit::roundButton(slot, "btnUnlockWord", "icon_letters", kHintButtonPlace);

    Node& price = addTag(kit::faceOf(hud.btnRandomHintPaid->node()), "price", 6);
    kit::image(price, "coin", "coin", {anchor::left, {20, 0}, Vec2{32}});
    // The coin is 32 wide around x = 20 and so ends at 36, which is where the text's room begins.
    kit::text(price, "lPrice", theme::title.sized(26).colored(theme::white), Insets{.left = 36, .right = 8})
        ->node()
        .add<SetCorrectValueScript>();

    const kit::Badge count = kit::badge(kit::faceOf(hud.btnRandomHintFree->node()), "iconCount");
    // Sits on the screen's root, where `onAwake` looks for it.
    auto& buttons = hud.node().add<PaidFreeButtonScript>();
    buttons.btnFree = &hud.btnRandomHintFree->node();
    buttons.btnPaid = &hud.btnRandomHintPaid->node();
    buttons.iconCount = &count.node;
    buttons.lCount = count.label;
}

void addVideoButton(GameHudUI& hud, Node& wheelArea) {
    Node& slot = addSideSlot(hud, wheelArea, "videoHintSlot", -1);
    // The gate is on the whole slot, so the plate with the reason disappears together with the
    // button.
    hideInTutorial(hud, slot);
    hud.btnAds =
        kit::roundButton(slot, "btnAds", "icon_video", kHintButtonPlace,
                         {.caption = kit::key(Loc::localize_gamehudui_free), .fill = kHintButtonColor});
    Node& face = kit::faceOf(hud.btnAds->node());
    hud.shineFreeHint = kit::shine(face, "shineFreeHint");

    auto& button = hud.btnAds->node().add<FreeAdsButtonCheckerScript>();
    // `find` goes by name, and its result is used at once. These names must match the ones that
    // `kit::roundButton` gives the caption and the icon.
    button.lText = face.find("label")->get<VelqoLabel>();
    button.topIcon = face.find("icon")->get<Image>();
    button.rightIcon = kit::image(face, "rightIcon", "bulb", {anchor::topRight, Vec2{-10}, Vec2{46}});
    button.counterParent = &addTag(face, "counterParent", 14);
    button.counterParent->setActive(false);
    button.lCounter =
        kit::text(*button.counterParent, "lCounter", theme::title.sized(26).colored(theme::white));

    // Half of 460 is 230, so the plate begins flush with the slot's left edge and runs to the
    // right, towards the middle of the screen. Its lower edge is 46 - 30 = 16 units above the
    // slot.
    Node& reason =
        kit::shape(slot, "reason", "pill", kPlateColor, {anchor::topLeft, {230, 46}, {460, 60}})->node();
    button.lNoHintAvailable =
        kit::text(reason, "lNoHintAvailable", theme::title.sized(28).colored(theme::white),
                  Insets{.left = 20, .right = 20});
}

void addPraise(GameHudUI& hud, Node& wheelArea) {
    // The outer node keeps the place in the middle of the word's band, 50 units below the area's
    // top. The inner one carries the script, so it can be moved or scaled without losing that
    // place.
    Node& label = kit::group(wheelArea, "praiseRest", {anchor::top, {0, -kWordBand / 2}}).addChild("praise");
    // In front of the found word's letters, which take off from the same place.
    label.isRaised = true;
    auto& praise = label.add<CollectMessageSuccessScript>();
    Node& plate =
        kit::shape(label, "background", "pill", theme::white, {anchor::center, {0, 0}, {300, 92}})->node();
    praise.background = &plate;
    // The tint is inset by 5 on each side, which leaves a white rim: 290 by 82 inside a plate of
    // 300 by 92.
    praise.backgroundTint = kit::shape(plate, "tint", "pill", theme::white, Insets::all(5));
    praise.lText =
        kit::text(plate, "lText", theme::title.sized(56).light(), {anchor::center, {0, 1}, {200, 80}});
    praise.aspectRatioViews = &praise.lText->node().add<KPXAspectRatioViews>();
    praise.aspectRatioViews->viewChangable = &plate;
    praise.aspectRatioViews->margin = {8, 8};
    hud.praise = &praise;
}

void addWarning(GameHudUI& hud, Node& wheelArea) {
    // The same spot as the praise, in the middle of the band for the spelled word.
    Node& rest = kit::group(wheelArea, "warning", {anchor::top, {0, -kWordBand / 2}});
    auto& warning = rest.add<WarningMessageScript>();
    warning.plate =
        &kit::shape(rest, "plate", "pill", kPlateColor, {anchor::center, {0, 0}, {600, 72}})->node();
    warning.lText = kit::text(*warning.plate, "lText", theme::title.sized(34).colored(theme::white),
                              Insets{.left = 24, .right = 24});
    hud.warningScript = &warning;
}

// The script and the particles share one node, so switching that node off hides the whole burst.
// `GameHudUI` does so between wins.
void addWinParticles(GameHudUI& hud, Node& gridArea) {
    Node& burst = gridArea.addChild("winMissionParticle");
    burst.isRaised = true;
    hud.winMissionParticle = &burst.add<VelqoStartStopParticleScript>();
    hud.winMissionParticle->particles = {&burst.add<ParticleSystem>(particles::confettiBurst(110, 1500))};
}

}  // namespace

// The board has to come before the letter buttons and the top bar, which use `letterInputMgr` and
// `gameMapMgr`. `btnRandomize` is made by the grid and only borrowed here.
void buildLevelScreen(Node& root) {
    auto& hud = root.add<GameHudUI>();
    root.hitArea = HitArea::box();
    Node& safeArea = kit::safeArea(root);
    // The first heights fit together: the wheel's area runs from 10 to 570, and the grid's from
    // 570 to 1200.
    Node& gridArea = addArea(safeArea, "topPanel", 570, 630);
    Node& wheelArea =
        addArea(safeArea, "bottomPanel", GameHeightRatio::BOTTOM_PANEL_POSY_WHEN_NO_BANNER, 560);
    root.add<GameHeightScript>();
    auto& layout = root.add<GameHeightRatio>();
    layout.topPanel = &gridArea;
    layout.bottomPanel = &wheelArea;

    addPraise(hud, wheelArea);
    const Board board = buildBoard(hud, root, gridArea, wheelArea);
    hud.gameMapMgr = board.grid;
    hud.letterInputMgr = board.wheel;
    hud.btnRandomize = board.grid->btnRandomize;
    // The fade goes on the button's parent, and `onAwake` fetches it from that same node.
    hud.btnRandomize->node().parent()->add<AnimFadeObject>();

    addLetterButtons(hud, wheelArea);
    addVideoButton(hud, wheelArea);
    addWarning(hud, wheelArea);
    addTopBar(hud, safeArea);
    addWinParticles(hud, gridArea);
    // Children of the root, because the rings serve more than one button and are moved to the
    // chosen one when they play.
    for (int index = 0; index < kCircleCount; ++index) {
        hud.circleEffect.push_back(kit::ring(root, "circleEffect", kCircleDiameter, theme::gold));
    }
    hud.tutorialHandScript = addTappingHand(hud, root);
    addBalloons(root);
}

}  // namespace ombrila
