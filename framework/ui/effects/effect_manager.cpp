/*
 * Stores effect templates and turns them into copies. Registered templates sit in the one
 * manager's list, each with a sample that lookups by type and name inspect; the emit functions
 * take a template and need no manager. Content joins the live list and waits for `Play`, whereas a
 * plain copy is activated at once.
 */
#include "framework/ui/effects/effect_manager.h"

#include "engine/engine.h"
#include "framework/core/kpx.h"
#include "framework/ui/layout/layout_utils.h"

namespace ombrila {
namespace {

Handle<KPXEffectMgr> mainManager;

Node& copyOf(const Template& recipe, Node* parent) {
    return recipe.instantiate(parent ? *parent : engine().scene().objects());
}

}  // namespace

KPXEffectMgr* KPXEffectMgr::get() {
    return mainManager.get();
}

void KPXEffectMgr::whenAwake() {
    // A second manager removes itself, so the registered templates stay with the first.
    if (mainManager) return node().destroy();
    mainManager = this;
}

void KPXEffectMgr::addEffect(std::string name, std::function<void(Node& root)> build) {
    Template recipe{std::move(name), std::move(build)};
    // The sample is built before `recipe` is moved into the list, and lives under the manager's
    // own node.
    KPXEffect* sample = recipe.instantiate(node()).get<KPXEffect>();
    inGameEffectsList.push_back({std::move(recipe), sample});
}

void KPXEffectMgr::reportMissing(std::string_view key) {
    KPX::e("Emit -> can't find reference with name " + std::string(key));
}

IKPXContent* KPXEffectMgr::emitContent(const Template& recipe, Node* builtUnder) {
    if (!recipe) return nullptr;
    Node& copy = UILayoutUtils::Reset(copyOf(recipe, builtUnder));
    auto* content = copy.get<IKPXContent>();
    if (content) {
        addToILive(*content);
    } else {
        // A copy without content would be in no live list, so nothing would ever end it.
        copy.destroy();
    }
    return content;
}

Node* KPXEffectMgr::emitPlain(const Template& recipe, Node* parent) {
    if (!recipe) {
        KPX::e("Reference set for emit is null!!");
        return nullptr;
    }
    Node& copy = copyOf(recipe, parent);
    // Scale and position are reset only under a given parent; otherwise the template's own values
    // stand.
    if (parent) copy.setScale(1).setLocalPosition({0, 0});
    copy.setActive(true);
    return &copy;
}

}  // namespace ombrila
