// The root's factory and registry of panels.

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "framework/core/interface_root.h"
#include "framework/core/log/attempt.h"
#include "framework/ui/panels/launch_panel.h"

namespace ombrila {
namespace {

// A template named after the panel wins over the path. An empty path is an error only when that
// first search fails, which is why KPXGuiPanelInterface::create can pass one.
const Template* templateFor(const std::string& path, const std::string& name) {
    if (const Template* named = KPX::findPrefabUI(name)) return named;
    if (path.empty()) {
        KPX::e("Path for object is empty/null!!! Add prefab for: " + name);
        return nullptr;
    }
    const Template* loaded = KPX::loadPrefabIfNeed(path);
    if (!loaded) KPX::e("(" + name + ")Prefab doesn't exist - fatal error! " + path);
    return loaded;
}

/// The node has its final size while the template builds on it.
Node& addPanelNode(const std::string& name) {
    Node& node = engine().scene().objects().addChild(name, false);
    KPXRoot::attachToRoot(node);
    return node;
}

}  // namespace

// `made` is set as the last step, so a failure at any earlier one leaves it empty, the node is
// destroyed and the caller gets null.
KPXGuiPanelInterface* KPX::createPanel(const std::string& pathForObject, const std::string& customName,
                                       PanelOf panelOf,
                                       const std::function<void(KPXGuiPanelInterface&)>& initDelegate) {
    const std::string& name = customName.empty() ? pathForObject : customName;
    // Reused only if the caller's type matches. Otherwise a copy is built, and registerPanel
    // throws because the name is taken.
    if (KPXGuiPanelInterface* known = findUI(name); known && panelOf(known->node()) == known) return known;
    const Template* recipe = templateFor(pathForObject, name);
    if (!recipe) return nullptr;

    const Handle<Node> copy = addPanelNode(name);
    Handle<KPXGuiPanelInterface> made;
    attempt("create (" + pathForObject + ", " + customName + ") - Erorr try catch !!", [&] {
        recipe->build(*copy);
        KPXGuiPanelInterface* panel = panelOf(*copy);
        if (!panel)
            return e("duplicatePrefab - Did you forget to add specyfic main class for object? - " + name);
        KPXRoot::attachToRoot(*copy);
        // Registered before the next two calls, so that they can already find the panel by its
        // name. If one of them throws, the entry left behind holds an empty handle, which the next
        // registerPanel removes.
        registerPanel(name, *panel);
        initDelegate(*panel);
        panel->prepare();
        panel->node().setActive(false);
        made = panel;
    });
    // A half-made panel must not be handed to the next caller.
    if (!made && copy) copy->destroyNow();
    return made.get();
}

void KPX::registerPanel(const std::string& name, KPXGuiPanelInterface& panel) {
    if (!instance()) throw std::logic_error("There is no root");
    if (findUI(name)) throw std::invalid_argument("A panel of another type is registered as " + name);
    // findUI returns the first entry of a name, so a dead one left in front would hide the panel
    // added here.
    std::erase_if(instance()->panelUIs, [](const RegisteredPanel& entry) { return !entry.panel; });
    instance()->panelUIs.push_back({name, panel});
}

KPXGuiPanelInterface* KPX::findUI(std::string_view name) {
    if (!instance()) return nullptr;
    const auto found = std::ranges::find(instance()->panelUIs, name, &RegisteredPanel::name);
    return found == instance()->panelUIs.end() ? nullptr : found->panel.get();
}

const Template* KPX::findPrefabUI(std::string_view name) {
    return engine().templates().find(name);
}

const Template* KPX::loadPrefabIfNeed(const std::string& pathForObject) {
    const Template* loaded = findPrefabUI(pathForObject);
    if (loaded) {
        d("Loaded prefab for " + pathForObject);
    } else {
        e("Object UI doesn't exist for " + pathForObject);
    }
    return loaded;
}

// Unlike createPanel, this does not register or prepare the panel, so hideAllIfExist does not
// learn of it here.
KPXGuiPanelInterface* KPX::createLoadingViewPanel(std::string_view pathToPrefab) {
    const Template* recipe = findPrefabUI(pathToPrefab);
    if (!recipe) return nullptr;
    Node& copy = addPanelNode(recipe->name);
    recipe->build(copy);
    auto* panel = copy.get<KPXGuiPanelInterface>();
    if (!panel) copy.destroyNow();
    return panel;
}

// Only forgets the name; the panel itself is neither hidden nor destroyed.
void KPX::removeUI(std::string_view name) {
    if (!instance()) return;
    std::erase_if(instance()->panelUIs, [name](const RegisteredPanel& entry) { return entry.name == name; });
}

void KPX::hideIfExist(std::string_view name) {
    if (KPXGuiPanelInterface* panel = findUI(name)) panel->onHide();
}

void KPX::hideAllIfExist() {
    // Goes through a copy of the list, since an onHide may change the registry. Each panel has its
    // own attempt, so that one failure does not keep the rest on screen.
    for (const auto& panel : getAllActivePanels()) {
        if (!panel || dynamic_cast<KPXLaunchUI*>(panel.get())) continue;
        attempt("hideAllIfExist error exception", [&] { panel->onHide(); });
    }
}

// Hides the launch panel too, then empties the registry, so that createPanel no longer finds the
// old panels and builds new ones.
void KPX::destroyAllIfExist() {
    for (const auto& panel : getAllActivePanels()) {
        if (panel) attempt("Error in destroyAllIfExist", [&] { panel->onHide(); });
    }
    if (instance()) instance()->panelUIs.clear();
}

// Holds every registered panel that still exists, hidden ones included. Handles let the callers
// notice a panel that dies during their loop.
std::vector<Handle<KPXGuiPanelInterface>> KPX::getAllActivePanels() {
    std::vector<Handle<KPXGuiPanelInterface>> panels;
    if (!instance()) return panels;
    for (const RegisteredPanel& entry : instance()->panelUIs) {
        if (entry.panel) panels.push_back(entry.panel);
    }
    return panels;
}

}  // namespace ombrila
