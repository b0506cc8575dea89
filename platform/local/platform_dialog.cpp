/*
 * Builds a card under a new, still inactive node on the platform's layer, then activates it and
 * lets it grow to full size. A button given to closeWith destroys that node before its action
 * runs, so the action can open the next dialog.
 */
#include "platform/local/platform_dialog.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"

namespace ombrila {
namespace {

constexpr float kEntryScale = 0.85f;
constexpr float kEntrySeconds = 0.25f;

}  // namespace

PlatformDialog& PlatformDialog::show(const std::string& name, const kit::CardOptions& options,
                                     const Builder& build) {
    Node& root = engine().scene().platformLayer().addChild(name, false).stretch();
    auto& dialog = root.add<PlatformDialog>();
    const kit::Card card = kit::dialogCard(root, options);
    if (card.btnClose) dialog.closeWith(card.btnClose);
    build(dialog, card);
    root.setActive(true);
    card.node.setScale(kEntryScale);
    tween(card.node).scaleTo({1, 1}, kEntrySeconds).ease(Ease::OutQuart).unscaled();
    return dialog;
}

void PlatformDialog::closeWith(KPXButtonBase* button, Action chosen) {
    button->addOnClickDelegate(whileAlive(*this, [this, chosen = std::move(chosen)] {
        // Destroying the node may free this very closure, and `chosen` with it. The local copy
        // survives, and no member may be touched afterwards.
        const Action kept = chosen;
        node().destroyNow();
        if (kept) kept();
    }));
}

}  // namespace ombrila
