/*
 * Draws a counter, a number badge, a progress bar and a spinner from the kit's `shape`, `image`
 * and `text` parts. `drawCounter` fills in the pointers of a counter component that already sits
 * on its node, while the other makers create their own node under a parent and return what the
 * caller needs to update it.
 */
#include "framework/ui/kit/indicators.h"

#include "framework/ui/animation/loops.h"

namespace ombrila::kit {
namespace {

constexpr float kPlateHeight = 58;
constexpr float kCounterIconSize = 68;
constexpr float kPlusSize = 44;
constexpr float kPlusIconSize = 30;
constexpr float kNumberSize = 32;
constexpr float kNumberMargin = 4;

constexpr float kBadgeInset = 12;
constexpr float kBadgeNumberSize = 26;

constexpr float kSpinnerSize = 96;
constexpr float kFullTurn = 360;

}  // namespace

void drawCounter(KPXCounter& counter, const CounterOptions& options) {
    Node& face = faceOf(counter.node());
    // Centres the pill on the face: one 88 high leaves (88 - 58) / 2 = 15 above and below.
    const float margin = (face.size().y - kPlateHeight) / 2;
    shape(face, "body", "pill", theme::glass, Insets{kCounterIconSize / 4, margin, 0, margin});
    counter.icoImage = &image(face, "icoImage", options.icon,
                              {anchor::left, {kCounterIconSize / 2, 0}, Vec2{kCounterIconSize}})
                            ->node();

    // Keeps the number clear of the plus: 58 on the right with it, 14.5 without.
    const float rightInset = options.hasPlus ? kPlateHeight : kPlateHeight / 4;
    counter.lValue = text(face, "lValue", theme::title.sized(kNumberSize).colored(theme::white),
                          Insets{kCounterIconSize + kNumberMargin, margin, rightInset, margin});
    if (options.hasPlus) {
        Node& plus = image(face, "plus", "circle", {anchor::right, {-kPlateHeight / 2, 0}, Vec2{kPlusSize}},
                           theme::green)
                         ->node();
        image(plus, "icon", "icon_plus", {anchor::center, {0, 0}, Vec2{kPlusIconSize}});
    }
    counter.btnCounter = makeButton(counter.node());
}

Badge badge(Node& parent, std::string name, const Words& words) {
    // Since y grows upwards, the one negative inset moves the disc both left and down from the
    // corner.
    Node& disc = image(parent, std::move(name), "circle",
                       {anchor::topRight, Vec2{-kBadgeInset}, Vec2{theme::badgeSize}}, theme::red)
                     ->node();
    return {disc, text(disc, "lBadge", theme::title.sized(kBadgeNumberSize).colored(theme::white),
                       Insets::all(kNumberMargin), words)};
}

Slider* progressBar(Node& parent, std::string name, const Place& place, Color color) {
    Node& track = shape(parent, std::move(name), "pill", theme::glass, place)->node();
    auto& slider = track.add<Slider>();
    slider.fill = &shape(track, "fill", "pill", color)->node();
    slider.setValue(0);
    return &slider;
}

Image* spinner(Node& parent, std::string name, const Place& place, Color color) {
    Image* ring = image(parent, std::move(name), "icon_spinner", place.orSize(Vec2{kSpinnerSize}), color);
    // The node is off while the script is added and set up, so that the script is first enabled
    // with `to` and `ease` in place and not with its defaults.
    ring->node().setActive(false);
    auto& turning = ring->node().add<RotateAnimationScript>();
    turning.to = -kFullTurn;
    turning.ease = Ease::Linear;
    ring->node().setActive(true);
    return ring;
}

}  // namespace ombrila::kit
