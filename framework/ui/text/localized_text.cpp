/*
 * Writes the key's text into the node's Text whenever the table's version differs from the one
 * last shown; in a frame without a change it costs one comparison.
 */
#include "framework/ui/text/localized_text.h"

#include "framework/ui/text/label.h"
#include "framework/ui/text/localization.h"

namespace ombrila {

void LocalizedText::setKey(std::string key) {
    key_ = std::move(key);
    // A new key does not change the version, so without this followTable would return early and
    // leave the old text.
    shownTable_.reset();
    followTable();
}

void LocalizedText::followTable() {
    if (shownTable_ == KPXLocalization::tableVersion()) return;
    auto* label = node().get<Text>();
    if (!label) return;
    // Noted only once there is a Text, so a missing one is looked for again next time.
    shownTable_ = KPXLocalization::tableVersion();
    label->setText(KPXLocalization::Get(key_));
}

}  // namespace ombrila
