#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace ombrila {

/// Something short-lived on the interface root: added to the live list, played once, and destroyed
/// when it says that it is complete.
class IKPXContent : public Component {
public:
    template <class T>
    using Condition = std::function<bool(const T&)>;

    /// False keeps it until it is killed.
    bool killAfterLifetime = true;

    /// Attaches it to the interface root, initialises it and lists it.
    static void Add(IKPXContent& clone);
    static void KillEverything();

    template <class T>
    static std::vector<T*> GetAll(const Condition<T>& condition = {}) {
        std::vector<T*> found;
        for (const Handle<IKPXContent>& content : all()) {
            auto* match = dynamic_cast<T*>(content.get());
            if (match && (!condition || condition(*match))) found.push_back(match);
        }
        return found;
    }
    template <class T>
    static int Count(const Condition<T>& condition = {}) {
        return static_cast<int>(GetAll<T>(condition).size());
    }

    /// Only the first call acts.
    void Play();
    virtual void Kill() { end(); }
    virtual void StopAndKill();
    virtual bool isComplete() = 0;

    Node& original() const { return node(); }
    static bool EqualContent(const IKPXContent& /*content*/) { return true; }

protected:
    /// When it is added, when it is played, and before it is destroyed.
    virtual void onInit() {}
    virtual void onLaunch() = 0;
    virtual void onDestroy() {}

    bool isStarted = false;
    bool isCompleted = false;

private:
    static std::vector<Handle<IKPXContent>>& all();
    void end();

    bool isKilled = false;
};

/// Content that declares its own end.
class KPXEffect : public IKPXContent {
public:
    bool isComplete() override { return isCompleted; }
    void setAsCompleted() { isCompleted = true; }
};

}  // namespace ombrila
