#include "framework/ui/text/version_label.h"

#include "framework/core/kpx.h"
#include "framework/ui/text/label.h"

namespace ombrila {

void KPXVersionScript::refreshVersion() {
    if (auto* label = node().get<KPXLabel>(); label && KPX::instance()) label->setText(KPX::getGameVersion());
}

}  // namespace ombrila
