#pragma once

#include "engine/scene/node.h"

namespace ombrila {

/// Base of the manager T. The first to wake is the instance; a later one destroys its own node.
template <class T>
class KPXSingletonBase : public Component {
public:
    /// Null before one woke.
    static T* Instance() { return static_cast<T*>(instance.get()); }

    virtual void onAwake() {}
    virtual void onStart() {}
    virtual void onUpdate() {}

protected:
    /// Creates the platform module behind the manager.
    virtual void attachBase() = 0;

    void whenAwake() override {
        if (instance) {
            node().destroy();
            return;
        }
        instance = this;
        attachBase();
        onAwake();
    }
    void whenStarted() override {
        if (instance.get() == this) onStart();
    }

private:
    static inline Handle<KPXSingletonBase> instance;
};

}  // namespace ombrila
