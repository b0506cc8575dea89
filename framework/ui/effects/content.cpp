/*
 * Runs the life of short-lived content: `Add` attaches and lists it, `Play` launches it, and a
 * routine polls `isComplete` until `end` unlists and destroys it. The live list holds handles, so
 * an entry can outlast its content and is checked before use.
 */
#include "framework/ui/effects/content.h"

#include <utility>

#include "engine/base/run_end.h"
#include "framework/core/interface_root.h"

namespace ombrila {

std::vector<Handle<IKPXContent>>& IKPXContent::all() {
    static std::vector<Handle<IKPXContent>> live;
    static const OnRunEnd forget{[] { live.clear(); }};
    return live;
}

void IKPXContent::Add(IKPXContent& clone) {
    KPXRoot::attachToRoot(clone.node(), KPXRoot::Fit::KeepSize);
    clone.onInit();
    all().emplace_back(clone);
}

void IKPXContent::KillEverything() {
    // The list is emptied before the loop because `end` erases from it, which would invalidate the
    // iteration. Content added meanwhile lands in the fresh list and survives.
    for (const Handle<IKPXContent>& content : std::exchange(all(), {})) {
        if (content) content->Kill();
    }
}

void IKPXContent::Play() {
    if (std::exchange(isStarted, true)) return;
    node().setActive(true);
    onLaunch();
    if (!killAfterLifetime) return;
    startRoutine([this] {
        if (!isKilled && isComplete()) end();
        return !isKilled;
    });
}

void IKPXContent::StopAndKill() {
    stopRoutines();
    end();
}

void IKPXContent::end() {
    isKilled = true;
    // Unlisted before `onDestroy`, so that hook no longer finds this content through `GetAll`.
    // Dead handles are swept out too.
    std::erase_if(all(),
                  [this](const Handle<IKPXContent>& content) { return !content || content.get() == this; });
    onDestroy();
    node().destroy();
}

}  // namespace ombrila
