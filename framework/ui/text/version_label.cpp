/*
 * Finds the label on waking and writes the game's version into it at the start; without a label or
 * a KPX instance it does nothing.
 */
#include "framework/ui/text/version_label.h"

#include "framework/core/kpx.h"
#include "framework/ui/text/label.h"

namespace ombrila {

void KPXVersionScript::whenAwake() {
    tvVersion = node().get<KPXLabel>();
}

void KPXVersionScript::refreshVersion() {
    if (tvVersion && KPX::instance()) tvVersion->setText(KPX::getGameVersion());
}

}  // namespace ombrila
