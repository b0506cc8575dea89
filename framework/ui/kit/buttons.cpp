/*
 * Builds the look of buttons and switches and ties it to their behaviour. `buttonNode` makes a
 * tappable node with a child "face"; the draw functions fill that face with parts sized from its
 * height, and `bindFace` then tells the behaviour what to work on. Drawing has to come before
 * binding, because `bindFace` looks up the "body" image that drawing creates. The children's names
 * are therefore part of the contract.
 */
#include "framework/ui/kit/buttons.h"

#include <algorithm>

namespace ombrila::kit {
namespace {

// The parts of a pill, as shares of its height.
constexpr float kLipShare = 0.075f;
constexpr float kGlossTopShare = 0.06f;
constexpr float kGlossHeightShare = 0.28f;
constexpr float kSideShare = 0.3f;
constexpr float kPillIconShare = 0.5f;
constexpr float kIconGapShare = 0.16f;
// On a pill 100 high the title starts at size 42 and, with the share below, may shrink to 23.1.
constexpr float kTitleShare = 0.42f;
/// Translations differ much in length, so a title may shrink further than other labels do.
constexpr float kSmallestTitleShare = 0.55f;
constexpr float kGlossOpacity = 0.24f;
/// More than any button's half height, so that the pill's ends are always half circles.
constexpr float kRoundEnds = 4;

// The parts of a round button, as shares of its size.
constexpr float kRoundIconShare = 0.6f;
constexpr float kCaptionedIconShare = 0.5f;
constexpr float kCaptionedIconLift = 0.15f;
constexpr float kCaptionDrop = 0.19f;
constexpr Vec2 kCaptionBox{0.7f, 0.26f};
constexpr float kCaptionShare = 0.22f;
constexpr float kRingOpacity = 0.9f;

constexpr Vec2 kTrackSize{112, 60};
constexpr float kKnobSize = 48;
constexpr float kKnobDrop = 3;
constexpr float kTickSize = 30;

/// Keeps a pill's icon next to its title, so that the two are centred as one whatever the title is.
class IconBesideTitle final : public Component {
public:
    // `leftmost` is where the icon belongs when the title fills all its room. The title is held by
    // reference, so it must live as long as this component.
    IconBesideTitle(const Text& title, Vec2 leftmost) : title_(title), leftmost_(leftmost) {}

private:
    void afterFrame() override {
        const float room = title_.node().size().x;
        // Measures again only when the room or the words change, which also covers a switch of
        // language. `room_` starts at 0, so the first laid-out frame is measured.
        if (room == room_ && title_.text() == measured_) return;
        room_ = room;
        measured_ = title_.text();
        // A centred title leaves half its slack on the left, and the icon moves by as much. With
        // room 300 and a title 200 wide, it shifts 50 to the right. A title too long for its room
        // gives no slack, so the icon stays at `leftmost_`.
        const float slack = std::max(room - title_.preferredSize().x, 0.0f);
        node().setAnchoredPosition(leftmost_ + Vec2{slack / 2, 0});
    }

    const Text& title_;
    Vec2 leftmost_;
    float room_ = 0;
    std::string measured_;
};

void pill(Node& face, std::string name, Color color, const Place& place) {
    shape(face, std::move(name), "pill", color, place)->borderScale = kRoundEnds;
}

void fitTitle(VelqoLabel& label) {
    label.style.autoSize = FontSizeRange{label.style.fontSize * kSmallestTitleShare, label.style.fontSize};
}

Image* mainImageOf(const Node& face) {
    const Node* body = face.find("body");
    // A bare button has no "body" when it is bound, so its main image is null.
    return body ? body->get<Image>() : nullptr;
}

Node& switchLook(Node& face, std::string name, bool isOn) {
    Node& look = group(face, std::move(name), {anchor::center, {0, 0}, kTrackSize});
    pill(look, "track", isOn ? theme::green : theme::darkSand, fill);
    // The distance that puts the knob's centre on the centre of the track's round end: (112 - 60)
    // / 2 = 26 to either side. A knob of 48 then keeps a margin of 6 within the height of 60.
    const float travel = (kTrackSize.x - kTrackSize.y) / 2;
    const float knobX = isOn ? travel : -travel;
    const Color knobShade = isOn ? theme::darkGreen : mix(theme::darkSand, theme::ink, 0.2f);
    image(look, "knobShade", "circle", {anchor::center, {knobX, -kKnobDrop}, Vec2{kKnobSize}}, knobShade);
    image(look, "knob", "circle", {anchor::center, {knobX, 0}, Vec2{kKnobSize}});
    if (isOn) image(look, "tick", "check", {anchor::center, {-travel + kKnobDrop, 0}, Vec2{kTickSize}});
    return look;
}

}  // namespace

Node& buttonNode(Node& parent, std::string name, const Place& place) {
    // A side of fixed length grows to what a finger needs, and the face stays as it was asked for.
    Place tapped = place;
    for (int axis = 0; axis < Vec2::length(); ++axis) {
        // A stretched side takes its length from the parent, so its delta is no length to compare
        // with the minimum.
        if (place.anchorMin[axis] != place.anchorMax[axis]) continue;
        tapped.sizeDelta[axis] = std::max(place.sizeDelta[axis], theme::minTapSize);
    }
    Node& node = group(parent, std::move(name), tapped);
    node.add<OpacityGroup>();
    // The face spans the node, and the negative delta takes back what was added for the finger. If
    // the minimum were 90, a button asked for at 60 high would get a node of 90 and a face delta
    // of -30.
    group(node, "face").setSizeDelta(place.sizeDelta - tapped.sizeDelta);
    return node;
}

Node& faceOf(const Node& button) {
    // Requires a node made by `buttonNode`; the result of the search is dereferenced unchecked.
    return *button.find("face");
}

void drawPill(Node& button, const theme::ButtonColors& colors, const ButtonOptions& options) {
    Node& face = faceOf(button);
    const float height = face.size().y;
    const float lip = height * kLipShare;
    const float side = height * kSideShare;
    // Lip and body have the same height but are offset from each other. On a face 100 high both
    // are 92.5, and the lower 7.5 of the lip shows beneath the body. The lip must be added first
    // to lie behind.
    pill(face, "lip", colors.lip, Insets{.top = lip});
    pill(face, "body", colors.face, Insets{.bottom = lip});
    pill(face, "gloss", theme::white.withAlpha(kGlossOpacity),
         topBand(height * kGlossTopShare, height * kGlossHeightShare, side));

    Insets titleInsets{side, 0, side, lip};
    if (!options.icon.empty()) {
        const float iconSize = height * kPillIconShare;
        // Raised by half the lip, so it is centred on the body and not on the whole face. At
        // height 100 the icon spans 30 to 80 from the left, and the title begins at 30 + 50 + 16 =
        // 96.
        image(face, "icon", options.icon, {anchor::left, {side + iconSize / 2, lip / 2}, Vec2{iconSize}},
              options.icon.starts_with("icon_") ? colors.text : theme::white);
        titleInsets.left += iconSize + height * kIconGapShare;
    }
    const theme::Lettering lettering{.size = options.fontSize > 0 ? options.fontSize : height * kTitleShare,
                                     .color = colors.text,
                                     .effect = colors.effect,
                                     .alignment = options.isListed ? anchor::left : anchor::center,
                                     .wraps = false};
    VelqoLabel& label = *text(face, "label", lettering, titleInsets, options.title);
    label.effectColor = colors.lip;
    fitTitle(label);
    // In a list, icons must line up from button to button, so there the icon keeps its fixed
    // position.
    if (Node* icon = face.find("icon"); icon && !options.isListed) {
        icon->add<IconBesideTitle>(label, icon->anchoredPosition());
    }
}

void drawRound(Node& button, std::string_view icon, const RoundButtonOptions& options) {
    Node& face = faceOf(button);
    const float size = face.size().y;
    image(face, "body", "circle", fill, options.fill);
    if (options.hasRing) image(face, "ring", "ring", fill, theme::white.withAlpha(kRingOpacity));

    const bool hasCaption = !options.caption.text.empty();
    // A caption makes the icon smaller and lifts it to make room. At size 100 the icon is 60 and
    // centred without one, or 50 and raised by 15 with one; the caption's box is then 70 by 26,
    // centred 19 below the middle.
    const Place iconPlace{anchor::center,
                          {0, hasCaption ? size * kCaptionedIconLift : 0},
                          Vec2{size * (hasCaption ? kCaptionedIconShare : kRoundIconShare)}};
    image(face, "icon", icon, iconPlace, options.iconColor);
    if (!hasCaption) return;
    fitTitle(*text(face, "label", theme::title.sized(size * kCaptionShare).colored(options.iconColor),
                   {anchor::center, {0, -size * kCaptionDrop}, size * kCaptionBox}, options.caption));
}

void bindFace(KPXButton& button) {
    button.mainImage = mainImageOf(faceOf(button.node()));
}

void bindFace(KPXButtonV2& button) {
    // This kind of button is given the whole face node, not one image, so it needs no "body".
    button.mainButton = &faceOf(button.node());
}

// Both looks are built in the same spot, and the script shows one by activating it and hiding the
// other. They must be assigned before the script first refreshes, or that refresh would have
// nothing to switch.
void drawSwitch(KPXToogleButtonScript& script) {
    Node& face = faceOf(script.node());
    script.btnDisable = &switchLook(face, "btnDisable", false);
    script.btnEnable = &switchLook(face, "btnEnable", true);
}

}  // namespace ombrila::kit
