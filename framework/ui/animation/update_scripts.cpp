/*
 * Runs the first hook of a script that was found, or logs whether the parent or the component was
 * missing.
 */
#include "framework/ui/animation/update_scripts.h"

#include "framework/core/kpx.h"

namespace ombrila {

bool KPXUpdateScriptBase::begin(const Node* parent, KPXUpdateScriptBase* script) {
    if (script) {
        script->onCreate();
    } else {
        KPX::e(parent ? "component is null for UpdateScriptBase!"
                      : "The parent object is missing for UpdateScriptBase!");
    }
    return script != nullptr;
}

}  // namespace ombrila
