/*
 * Shows the close button only while no callback is set, and hands a chosen language to that
 * callback.
 */
#include "framework/ui/text/language_panel.h"

#include "framework/ui/controls/button.h"

namespace ombrila {

void KPXLanguagePanel::onShowUpdate() {
    if (btnClose) btnClose->node().setActive(!langDelegate);
}

void KPXLanguagePanel::choosedNewLanguage(const std::string& newLangID) const {
    // Runs a copy, so the callback may clear langDelegate.
    if (const OnChoosedNewLanguage report = langDelegate) report(newLangID);
}

}  // namespace ombrila
