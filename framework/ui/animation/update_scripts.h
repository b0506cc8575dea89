#pragma once

#include "engine/scene/node.h"

namespace ombrila {

/// Base of scripts that their owner drives through being shown, updated and hidden.
class KPXUpdateScriptBase : public Component {
public:
    /// The T of `parent`, after its first hook has run; null, with an error in the log, without one.
    template <class T>
    static T* component(Node* parent) {
        T* script = parent ? parent->get<T>() : nullptr;
        return begin(parent, script) ? script : nullptr;
    }

    virtual void onCreate() {}
    virtual void onShowUpdate() {}
    virtual void onUpdate(float /*uValue*/) {}
    virtual void onHideUpdate() {}

private:
    static bool begin(const Node* parent, KPXUpdateScriptBase* script);
};

/// The same, with `onAwake` as its first hook.
class UpdateScriptBase : public KPXUpdateScriptBase {
public:
    float deltaTimerValue = 1;

    virtual void onAwake() {}

private:
    void onCreate() final { onAwake(); }
};

class StartingGameScript : public Component {};

}  // namespace ombrila
