#pragma once

namespace ombrila {

class Node;

/// Puts every service manager but that of the ads on the root's node, each with the module that
/// needs no account, and registers their panels' templates. The node must still be inactive, and
/// the root come first on it.
void addLocalServices(Node& root);
/// The same for the ads, which also need the game's own root and settings.
void addLocalAds(Node& root);

}  // namespace ombrila
