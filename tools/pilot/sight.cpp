/*
 * Reads the live scene tree to tell what shows and what a finger could reach at this moment. The
 * searches for nodes and texts share one walk from the canvas, parents before children, which
 * leaves out inactive branches. Reach is settled by the pointer's own hit test, so a node that is
 * covered by another does not count. Results are plain pointers into the scene, and should be used
 * before another frame can change it.
 */
#include "tools/pilot/sight.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "framework/ui/panels/panel.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/model/gc.h"
#include "game/screens/hud/hud_ui.h"

namespace ombrila::sight {
namespace {

// Measured against the opacities multiplied up the tree, and against the alpha of a text's own
// colour.
constexpr float kFaintestOpacity = 0.02f;

// The visitor must not add or remove children, as the walk is going through those lists.
template <class Visit>
void visitActive(Node& node, const Visit& visit) {
    if (!node.isActive()) return;
    visit(node);
    for (const auto& child : node.children()) visitActive(*child, visit);
}

template <class Test>
std::vector<Node*> activeNodes(const Test& isWanted) {
    std::vector<Node*> found;
    visitActive(engine().scene().canvas(), [&](Node& node) {
        if (isWanted(node)) found.push_back(&node);
    });
    return found;
}

bool isInside(const Node& frame, Vec2 point) {
    // The point is taken back into the frame's own space, so that a plain rectangle test also
    // holds for a scaled or moved frame.
    return frame.rect().contains(frame.toWorld().undo(point));
}

// Judged by the centre alone: a node counts as unseen when its centre is clipped away, even if an
// edge still shows. Opacities multiply, so 0.5 under a parent of 0.03 gives 0.015 and is too
// faint.
bool isSeen(const Node& node) {
    const Transform toWorld = node.toWorld();
    const Vec2 center = toWorld * node.rect().center();
    float opacity = 1;
    for (const Node* above = &node; above != nullptr; above = above->parent()) {
        opacity *= above->opacity;
        if (above->clipsChildren && !isInside(*above, center)) return false;
    }
    return opacity > kFaintestOpacity && !toWorld.isCollapsed() &&
           isInside(engine().scene().canvas(), center);
}

/// False while the node or one above it is still growing in.
bool isFullSize(const Node& node) {
    constexpr float kNearlyAll = 0.99f;
    // The world axis includes the canvas's own scale, so that is the measure: with a canvas scale
    // of 2 a node needs 1.98.
    return node.toWorld().xAxis.x >= engine().scene().canvas().scale().x * kNearlyAll;
}

template <class T>
std::vector<T*> seenComponents() {
    std::vector<T*> found;
    visitActive(engine().scene().canvas(), [&](const Node& node) {
        T* component = node.get<T>();
        if (component != nullptr && component->isEnabled() && isSeen(node)) found.push_back(component);
    });
    return found;
}

}  // namespace

std::optional<Vec2> tapPoint(const Node& node) {
    const Transform toWorld = node.toWorld();
    const Rect rect = node.rect();
    // Off the centre too, for a node that is partly scrolled away or has another on its middle.
    for (const Vec2& share : {Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.8f}, Vec2{0.5f, 0.2f}}) {
        const Vec2 point = toWorld * glm::mix(rect.min, rect.max, share);
        if (!isInside(engine().scene().canvas(), point)) continue;
        const Node* hit = engine().pointer().hitTest(point);
        // A hit on something inside the node counts too, such as a label on a button.
        if (hit != nullptr && hit->isWithin(node)) return point;
    }
    return std::nullopt;
}

bool isReady(const Node& node) {
    const auto* panel = node.getInParents<KPXGuiPanelInterface>();
    if (panel == nullptr) return true;
    // The input lock holds back the nodes of the HUD alone; those in other panels stay ready while
    // it is on. A node outside any panel was already let through above.
    return !panel->isWorking() && !(GC::blockInput && dynamic_cast<const GameHudUI*>(panel) != nullptr);
}

std::vector<Node*> nodesNamed(const std::string& name) {
    return activeNodes([&](const Node& node) { return node.name() == name; });
}

bool answersTaps(const Node& node) {
    // Where there is a button, it decides alone: when disabled, no other listener on the node is
    // asked.
    if (const auto* button = node.get<Button>()) return button->isEnabled() && button->isInteractable;
    return node.get<PointerListener>() != nullptr;
}

std::vector<Node*> tappable() {
    return activeNodes([](const Node& node) {
        // The hit test comes last because it costs the most. It also promises a tap point for each
        // node listed, which the monkey relies on when it unwraps tapPoint unchecked.
        return node.hitArea.shape != HitArea::Shape::None && answersTaps(node) && tapPoint(node);
    });
}

std::vector<KPXGuiPanelInterface*> panels() {
    std::vector<KPXGuiPanelInterface*> found;
    // Looks just two levels down: the canvas holds layers, and a panel sits on a direct child of a
    // layer.
    for (const auto& layer : engine().scene().canvas().children()) {
        for (const auto& node : layer->children()) {
            auto* panel = node->isActive() ? node->get<KPXGuiPanelInterface>() : nullptr;
            if (panel != nullptr) found.push_back(panel);
        }
    }
    return found;
}

std::vector<Text*> texts() {
    std::vector<Text*> found = seenComponents<Text>();
    std::erase_if(found,
                  [](const Text* text) { return text->text().empty() || text->color.a <= kFaintestOpacity; });
    return found;
}

std::vector<LetterInputScript*> readyWheel() {
    if (GC::blockInput || GameHudUI::inputMgr() == nullptr) return {};
    std::vector<LetterInputScript*> letters = GameHudUI::inputMgr()->letters();
    // Letters that are switched off themselves are left out, but a single remaining one that is
    // hidden, still growing or covered makes the whole wheel unready. A stroke could otherwise
    // miss it.
    std::erase_if(letters, [](const LetterInputScript* letter) { return !letter->node().isActive(); });
    const bool isReachable = std::ranges::all_of(letters, [](const LetterInputScript* letter) {
        return letter->node().isActiveInScene() && isFullSize(letter->node()) && tapPoint(letter->node());
    });
    if (!isReachable) return {};
    return letters;
}

}  // namespace ombrila::sight
