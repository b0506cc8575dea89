/*
 * Shares a picture of the screen with its panels hidden, then brings them back. The visible panels
 * are noted first, the hiding takes effect over one frame, and then the capture, the restoring and
 * the callback follow in that order.
 */
#include "services/game/share.h"

#include <algorithm>

#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"
#include "framework/core/utils/utils.h"
#include "framework/ui/panels/overlay_panels.h"
#include "framework/ui/panels/ui_controller.h"

namespace ombrila {
namespace {

/// Back to front.
std::vector<Handle<KPXGuiPanelInterface>> visiblePanels() {
    auto panels = KPX::getAllActivePanels();
    std::erase_if(panels, [](const auto& panel) { return !panel || !panel->node().isActive(); });
    std::ranges::sort(panels, {}, [](const auto& panel) { return panel->node().siblingIndex(); });
    return panels;
}

}  // namespace

void GCShare::share(ShareType type, const std::string& text, const OnShared& end) {
    // Has to be taken before the hiding, since inactive panels are left out of the list.
    const Panels panels = visiblePanels();
    KPX::hideAllIfExist();
    KPXFreezeUI::show();
    KPXUtils::updateTime(1);
    // In the next frame, when the hidden panels are gone from the screen.
    KPX::runOnMain(whileAlive(*this, [this, type, text, end, panels] {
        const bool wasShared = takeAScreenshotAndShare(type, text);
        resumeGame(panels);
        if (end) end(wasShared);
    }));
}

bool GCShare::takeAScreenshotAndShare(ShareType type, const std::string& text) {
    KPXUtils::updateTime(0);
    KPX::hideIfExist(KPXFreezeUI::kName);
    // Stays false unless `shareWithPhoto` is reached and reports success.
    bool wasShared = false;
    attempt("Error while sharing a photo...",
            [&] { wasShared = shareWithPhoto(type, text, captureScreen_()); });
    return wasShared;
}

void GCShare::resumeGame(const Panels& panels) {
    for (const auto& panel : panels) {
        // A panel may have gone while the frame passed, so its handle is tested again.
        if (panel) panel->disableAnimation().onShow();
    }
    KPXUIControllerBase::resumeGame();
}

}  // namespace ombrila
