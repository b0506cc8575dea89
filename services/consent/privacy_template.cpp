/*
 * Builds the privacy notice under the given root: the panel component, a card with emblem and
 * message, and its button.
 */
#include "services/consent/privacy_ui.h"
#include "services/dialog_parts.h"

namespace ombrila {

void buildPrivacyNotice(Node& root) {
    auto& notice = root.add<VelqoAdsPrivacyUI>();
    Node& card = kit::dialogCard(root, {.height = 880, .title = kit::key("privacy_title")});
    addEmblem(card, "icon_shield", theme::green);
    addMessageBelowEmblem(card, "privacy_notice");
    // The panel's onAwake dereferences btnClose to attach the click, so it has to be set before
    // that runs.
    notice.btnClose = kit::button(kit::buttonRow(card), "btnAccept", theme::primary, {},
                                  {kit::key("privacy_btn_continue")});
}

}  // namespace ombrila
