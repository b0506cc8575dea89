/*
 * Turns the node off if at least one flag fits the running build or platform; it never turns a
 * node on.
 */
#include "framework/ui/controls/hide_button.h"

#include "framework/core/kpx.h"
#include "framework/core/utils/utils.h"

namespace ombrila {

void KPXHideButtonScript::whenAwake() {
    if ((hideInRelease && KPX::isRelease()) || (hideInAndroid && KPXUtils::isAndroid()) ||
        (hideInIOS && KPXUtils::isiOS()) || (hideInEditor && KPXUtils::isEditor())) {
        node().setActive(false);
    }
}

}  // namespace ombrila
