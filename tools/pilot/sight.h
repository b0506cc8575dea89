#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace ombrila {

class KPXGuiPanelInterface;
class LetterInputScript;
class Node;
class Text;

/// What a player could see and touch of the running game. Looks, and changes nothing.
namespace sight {

/// Where a finger would reach the node now, in world units.
std::optional<Vec2> tapPoint(const Node& node);
/// Whether the node is in a panel that is not opening or closing, and not under the input lock.
bool isReady(const Node& node);
bool answersTaps(const Node& node);

// All from back to front.
std::vector<Node*> nodesNamed(const std::string& name);
std::vector<Node*> tappable();
std::vector<KPXGuiPanelInterface*> panels();
std::vector<Text*> texts();

/// The letters of the wheel, if it would take a stroke now.
std::vector<LetterInputScript*> readyWheel();

}  // namespace sight
}  // namespace ombrila
