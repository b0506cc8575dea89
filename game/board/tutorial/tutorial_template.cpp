#include "framework/ui/animation/anim_base.h"
#include "framework/ui/kit/kit.h"
#include "game/board/board_template.h"

namespace ombrila {
namespace {

constexpr Vec2 kHandSize{112, 140};
constexpr Vec2 kFingertip{0.344f, 0.925f};
/// The hand comes from the side and stops short, so that it never hides what it points at.
constexpr float kHandTilt = 32;
constexpr Vec2 kFingertipOffset{28, -30};
constexpr float kTapRingDiameter = 220;
constexpr float kHighlightReach = 10;

}  // namespace

Node& addHand(Node& parent, std::string name) {
    Node& hand = parent.addChild(std::move(name), false);
    Node& picture = kit::image(hand, "picture", "hand", {anchor::center, {0, 0}, kHandSize})->node();
    picture.setPivot(kFingertip).setLocalPosition(kFingertipOffset).setRotation(kHandTilt);
    hand.isRaised = true;
    return hand;
}

HandTapScript* addTappingHand(BoardHost& host, Node& parent) {
    Node& root = parent.addChild("tutorialHandScript");
    auto& hand = root.add<HandTapScript>();
    hand.effectTap = host.addRing(root, kTapRingDiameter);
    // White would be lost on the cells.
    hand.effectTap->node().get<Image>()->color = theme::gold.withAlpha(0);
    hand.movableHand = &addHand(root, "movableHand");
    // An empty cell has nothing to hide, and the finger must not seem to mean its neighbour.
    hand.movableHand->find("picture")->setLocalPosition({0, 0});
    return &hand;
}

void addTutorialHighlight(LetterInputManager& wheel, Node& button) {
    Node& ring =
        kit::image(button, "highlight", "ring_thick", Insets::all(-kHighlightReach), theme::gold)->node();
    ring.setActive(false);
    wheel.listOfOrangeButtons.push_back(&ring);
}

}  // namespace ombrila
