#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "framework/ui/effects/content.h"

namespace ombrila {

/// Knows the templates of the effects and makes copies of them. A copy is emitted inactive, on the
/// interface root; the caller sets it up and calls `Play`.
class KPXEffectMgr : public Component {
public:
    /// A template, with a copy that never wakes and answers questions about its type and values.
    struct Prefab {
        Template recipe;
        Handle<KPXEffect> sample;
    };
    using Prefabs = std::vector<const Template*>;

    static KPXEffectMgr* get();

    /// The root of the template must get a `KPXEffect`.
    void addEffect(std::string name, std::function<void(Node& root)> build);
    void Initialize() {}

    /// The first template of type T with that name; with an empty key, the first of type T.
    template <class T>
    static T* Emit(std::string_view key = {}) {
        const Template* recipe = GetPrefab<T>(key);
        if (!recipe) reportMissing(key);
        return recipe ? Emit<T>(*recipe) : nullptr;
    }
    template <class T>
    static T* Emit(const Template& recipe, Node* builtUnder = nullptr) {
        IKPXContent* content = emitContent(recipe, builtUnder);
        auto* effect = dynamic_cast<T*>(content);
        // A copy of another type would stay on the interface root, unplayed, for ever.
        if (content && !effect) content->Kill();
        return effect;
    }
    /// `source` is a key or a template; `position` is in world units.
    template <class T, class Source>
    static T* Emit(const Source& source, Vec2 position) {
        T* effect = Emit<T>(source);
        if (effect) effect->node().setWorldPosition(position);
        return effect;
    }
    /// An active copy of a template that is no live content. Without a parent it is not drawn.
    template <class T>
    static T* EmitMB(const Template& recipe, Node* parent = nullptr) {
        Node* copy = emitPlain(recipe, parent);
        return copy ? copy->get<T>() : nullptr;
    }
    static void addToILive(IKPXContent& content) { IKPXContent::Add(content); }

    template <class T>
    static Prefabs GetPrefabList(const IKPXContent::Condition<T>& whereFunc) {
        Prefabs found;
        if (!get()) return found;
        for (const Prefab& prefab : get()->inGameEffectsList) {
            const auto* sample = dynamic_cast<const T*>(prefab.sample.get());
            if (sample && (!whereFunc || whereFunc(*sample))) found.push_back(&prefab.recipe);
        }
        return found;
    }
    template <class T>
    static Prefabs GetPrefabList(std::string_view prefName = {}) {
        return GetPrefabList<T>(
            [prefName](const T& sample) { return prefName.empty() || sample.node().name() == prefName; });
    }
    /// `filter` is a name or a condition.
    template <class T, class Filter = std::string_view>
    static const Template* GetPrefab(const Filter& filter = {}) {
        const Prefabs found = GetPrefabList<T>(filter);
        return found.empty() ? nullptr : found.front();
    }

protected:
    void whenAwake() override;

private:
    static void reportMissing(std::string_view key);
    static IKPXContent* emitContent(const Template& recipe, Node* builtUnder);
    static Node* emitPlain(const Template& recipe, Node* parent);

    std::vector<Prefab> inGameEffectsList;
};

}  // namespace ombrila
