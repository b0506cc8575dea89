#include "framework/ui/animation/anim_base.h"
#include "framework/ui/kit/kit.h"
#include "game/board/board_template.h"

namespace ombrila {
namespace {

constexpr Vec2 kHandSize{104, 130};
constexpr Vec2 kFingertip{0.344f, 0.925f};
constexpr float kTapRingDiameter = 220;
constexpr float kHighlightReach = 10;

}  // namespace

Node& addHand(Node& parent, std::string name) {
    Node& hand = kit::image(parent, std::move(name), "hand", {anchor::center, {0, 0}, kHandSize})->node();
    hand.setPivot(kFingertip).setActive(false);
    hand.isRaised = true;
    return hand;
}

HandTapScript* addTappingHand(BoardHost& host, Node& parent) {
    Node& root = parent.addChild("tutorialHandScript");
    auto& hand = root.add<HandTapScript>();
    hand.effectTap = host.addRing(root, kTapRingDiameter);
    hand.movableHand = &addHand(root, "movableHand");
    return &hand;
}

void addTutorialHighlight(LetterInputManager& wheel, Node& button) {
    Node& ring =
        kit::image(button, "highlight", "ring_thick", Insets::all(-kHighlightReach), theme::gold)->node();
    ring.setActive(false);
    wheel.listOfOrangeButtons.push_back(&ring);
}

}  // namespace ombrila
