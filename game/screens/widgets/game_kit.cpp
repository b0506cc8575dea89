/*
 * Adds the widgets that the game's screens share: functions create nodes under a given parent,
 * attach the animation components that drive them and set their fields. Larger widgets are put
 * together from smaller ones, as coinCounter adds a ring and twinkles fills its player with stars.
 * The top bar's place functions only compute positions and create nothing.
 */
#include "game/screens/widgets/game_kit.h"

#include "framework/ui/animation/loops.h"
#include "framework/ui/text/version_label.h"
#include "game/screens/widgets/fades.h"
#include "game/screens/widgets/pulses.h"

namespace ombrila {

namespace kit {
namespace {

constexpr float kSlotPitch = theme::roundButtonSize + 14;
constexpr float kCounterRingDiameter = 170;
constexpr float kStreakWidthShare = 0.7f;
constexpr float kSunburstTurnSeconds = 40;
constexpr float kTwinkleSize = 56;
constexpr float kDialogDimming = 0.66f;
/// With room to breathe on the narrowest screen.
constexpr Place kLogoPlace{anchor::center, {0, 330}, {630, 152}};
constexpr Vec2 kVersionTagSize{116, 40};

}  // namespace

Node& topBar(Node& safeArea) {
    return group(safeArea, "topBar", topBand(0, theme::topBarHeight, theme::screenMargin));
}

Place topBarSlot(int index) {
    // The middle of slot 0 lies half a button in from the left edge; each further slot lies one
    // button and a gap of 14 more to the right.
    return {anchor::left, {theme::roundButtonSize / 2 + kSlotPitch * static_cast<float>(index), 0}};
}

Place topBarRight(Vec2 size) {
    // Half the width back from the right edge, so the widget ends flush with the bar whatever its
    // size.
    return {anchor::right, {-size.x / 2, 0}, size};
}

Node& logo(Node& parent) {
    Node& node = image(parent, "logo", "logo", kLogoPlace)->node();
    node.add<LifeAnimScript>();
    return node;
}

void versionTag(Node& parent, const Place& place) {
    Node& plate = shape(parent, "versionTag", "pill", theme::glass, place.orSize(kVersionTagSize))->node();
    text(plate, "lVersion", theme::title.sized(24).colored(theme::white))->node().add<VelqoVersionScript>();
}

CoinCounter* coinCounter(Node& parent, const Place& place) {
    auto* coins = counter<CoinCounter>(parent, "coinCounter", place);
    // The ring hangs on the coin icon and not on the counter, so it grows about the icon's middle.
    coins->effectCircleScaleOut =
        ring(*coins->icoImage, "effectCircleScaleOut", kCounterRingDiameter, theme::gold);
    return coins;
}

EffectCircleScaleOut* ring(Node& parent, std::string name, float diameter, Color color) {
    Node& node =
        image(parent, std::move(name), "ring_thick", {anchor::center, {0, 0}, Vec2{diameter}}, color)->node();
    auto& effect = node.add<EffectCircleScaleOut>();
    // Left inactive, so that the ring is not seen until its node is activated.
    node.setActive(false);
    return &effect;
}

EffectShine* shine(Node& face, std::string name) {
    const Vec2 size = face.size();
    // Clipping is to a box, so the streak keeps to one that lies within the face's round ends.
    const bool isRound = size.x < size.y * 1.2f;
    // A round face of 100 by 100 gets a window of 70 by 70, whose corners just fit the circle. A
    // pill of 300 by 100 gets 238 by 80.
    const Vec2 window = isRound ? size * 0.7f : Vec2{size.x - size.y * 0.62f, size.y * 0.8f};
    Node& node = group(face, std::move(name), {anchor::center, {0, isRound ? 0 : size.y * 0.04f}, window});
    node.clipsChildren = true;
    const float width = size.y * kStreakWidthShare;
    shape(node, "streak", "shine", theme::white, {anchor::center, {0, 0}, {width, window.y}});
    auto& effect = node.add<EffectShine>();
    // Far enough to take the streak wholly out of the window: for the pill of 300 by 100 it is 119
    // + 70 = 189, which puts the streak's near edge at 154, beyond the window's edge at 119.
    effect.distanceToMove = static_cast<int>(window.x / 2 + width);
    return &effect;
}

void sunburst(Node& parent, float diameter, float opacity) {
    Image* rays = image(parent, "rays", "rays", {anchor::center, {0, 0}, Vec2{diameter}},
                        theme::gold.withAlpha(opacity));
    auto& turning = rays->node().add<RotateAnimationScript>();
    // A whole turn at an even pace, 9 degrees a second, ends as it began, so turns can follow one
    // another without a jump.
    turning.to = -360;
    turning.time = kSunburstTurnSeconds;
    turning.ease = Ease::Linear;
}

EffectStarShine* twinkle(Node& parent, std::string name, const Place& place) {
    Node& node = group(parent, std::move(name), place.orSize(Vec2{kTwinkleSize}));
    image(node, "star", "sparkle", fill);
    return &node.add<EffectStarShine>();
}

VelqoRandomEffectPlayer* twinkles(Node& parent, std::initializer_list<Vec2> offsets) {
    Node& node = group(parent, "twinkles");
    auto& player = node.add<VelqoRandomEffectPlayer>();
    for (const Vec2& offset : offsets)
        player.effectList.push_back(twinkle(node, "twinkle", {anchor::center, offset}));
    player.autoPlay = true;
    player.playAtFirstRun = true;
    player.intervalPerEveryPlay = {2.3f, 3.5f};
    player.numberOfEffectPerPlay = {1, 4};
    return &player;
}

AnimMoveToButtons* slideIn(Node& parent, std::string name, const SlideOptions& options) {
    Node& node = group(parent, std::move(name));
    // The slide fades through an opacity group, so the node needs one of its own.
    node.add<OpacityGroup>();
    auto& slide = node.add<AnimMoveToButtons>();
    slide.stopPosition = node.localPosition();
    // The new group's own position is the goal and the offset is added to it, so an offset of zero
    // gives a fade without movement.
    slide.startPosition = slide.stopPosition + options.from;
    slide.startAlpha = 0;
    slide.delay = options.delay;
    slide.duration = options.duration;
    return &slide;
}

Card dimmedCard(Node& root, const CardOptions& options) {
    Card card = dialogCard(root, options);
    // The script tints it a neutral grey, which alone would turn the landscape muddy.
    card.backdrop->picture = Picture::sprite("dimming");
    // Setting alpha after adding the script is in time while the dialog is built into an inactive
    // node, since whenEnabled reads it at the opening.
    card.backdrop->node().add<BackgroundDarkScript>().alpha = kDialogDimming;
    return card;
}

}  // namespace kit

}  // namespace ombrila
