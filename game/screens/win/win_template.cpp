
/*
 * Builds the node tree of the win screen and hands its parts to FinishGameUI. buildWinScreen adds
 * the component first, since addPrize and addButtons write straight into its pointers, then lays
 * out the labels and the top bar. FinishGameUI uses these pointers without a null check, so they
 * have to be filled before its onAwake runs.
 */
#include "framework/ui/animation/particle_groups.h"
#include "game/screens/effects/particles.h"
#include "game/screens/shop/ads_button.h"
#include "game/screens/templates.h"
#include "game/screens/widgets/game_kit.h"
#include "game/screens/widgets/pulses.h"
#include "game/screens/win/win_ui.h"

namespace ombrila {

namespace {

constexpr Vec2 kCoinPosition{0, 90};

void addConfetti(Node& root) {
    ParticleOptions rain = particles::confettiRain(root.size().x, 2.5f);
    // Both flags free the rain from the screen's own code: it starts with its node and keeps
    // falling while game time is slowed or halted.
    rain.playsWhenEnabled = true;
    rain.ignoresTimeScale = true;
    kit::group(root, "confetti", {anchor::top, {0, 20}}).add<ParticleSystem>(rain);
}

void addPrize(FinishGameUI& screen, Node& stage) {
    // Sunburst, glow, coin and twinkles hang below this one group, so the entrance scales them
    // together. The coin fills its 250 units, while glow and sunburst reach beyond them.
    Node& prize = kit::group(stage, "defaultClaimCoin", {anchor::center, kCoinPosition, Vec2{250}});
    kit::sunburst(prize, 680, 0.3f);
    kit::image(prize, "glow", "glow", {anchor::center, {0, 0}, Vec2{480}}, theme::gold.withAlpha(0.35f));
    kit::image(prize, "coin", "coin_large", kit::fill)->node().add<LifeAnimScript>();
    kit::twinkles(prize, {{-92, 84}, {104, 58}, {-110, -46}, {76, -96}});
    screen.defaultClaimCoin = &prize;

    // A sibling of the prize at the same spot, not a child, so the growing of the prize does not
    // scale the stars.
    Node& fireworks = kit::group(stage, "particleUnlockedNewZone", {anchor::center, kCoinPosition});
    screen.particleUnlockedNewZone = &fireworks.add<VelqoStartStopParticleScript>();
    screen.particleUnlockedNewZone->particles = {&fireworks.add<ParticleSystem>(particles::stars(24, 1100))};
}

void addButtons(FinishGameUI& screen, Node& stage) {
    // The button's positions in the entrance count from this group: its rest at -9 lies at -262 -
    // 9 = -271 on the stage.
    Node& playPlace = kit::group(stage, "playPlace", {anchor::center, {0, -262}});
    screen.btnPlayLevel = kit::button(playPlace, "btnPlayLevel", theme::primary,
                                      {anchor::center, {0, 0}, theme::largeButtonSize});
    // Script and shine sit on the face, because the entrance already moves and fades the button's
    // own node.
    Node& face = kit::faceOf(screen.btnPlayLevel->node());
    face.add<LifeAnimScript>();
    screen.effectShine = kit::shine(face, "effectShine");

    // It stays unseen until its button begins to grow, and vanishes as soon as the screen is left.
    AnimMoveToButtons* slide =
        kit::slideIn(stage, "adsSlide", {.from = {0, -30}, .delay = 1.2f, .duration = 0.3f});
    // Members of this list are played both by onAnimation and by onAnimationHide.
    screen.animationList.push_back(slide);
    screen.btnAds =
        kit::adsButton(slide->node(), "btnAds", {anchor::center, {0, -425}, {theme::largeButtonSize.x, 96}});
}

}  // namespace

void buildWinScreen(Node& root) {
    auto& screen = root.add<FinishGameUI>();
    root.add<OpacityGroup>();
    kit::backdrop(root, theme::night.withAlpha(0.66f));
    addConfetti(root);

    // Backdrop and confetti stay on the root, outside the safe area, while what must be read or
    // pressed goes inside it.
    Node& safe = kit::safeArea(root);
    Node& stage = kit::group(safe, "stage");
    addPrize(screen, stage);
    screen.lExcellent =
        kit::text(stage, "lExcellent", theme::display, {anchor::center, {0, 420}, {680, 130}});
    screen.lLevelCompleted = kit::text(stage, "lLevelCompleted", theme::title.sized(46).light(),
                                       {anchor::center, {0, 322}, {680, 70}});
    screen.lCurrentScore = kit::text(stage, "lCurrentScore", theme::title.sized(60).light(),
                                     {anchor::center, {0, -98}, {400, 84}});
    addButtons(screen, stage);

    Node& bar = kit::topBar(safe);
    screen.btnClose = kit::roundButton(bar, "btnClose", "icon_back", kit::topBarSlot(0));
    screen.btnDictionary = kit::roundButton(bar, "btnDictionary", "icon_book", kit::topBarSlot(1));
    screen.coinCounter = kit::coinCounter(bar);
}

}  // namespace ombrila
