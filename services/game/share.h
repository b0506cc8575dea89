#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/scene/component.h"

namespace ombrila {

class KPXGuiPanelInterface;

/// Takes a picture of the screen without its panels, for sharing. No platform takes the picture
/// yet, so the callback is told false; the game then goes on as it was.
class GCShare : public Component {
public:
    enum ShareType {
        SHARE_EMAIL = 0,
        SHARE_FACEBOOK = 1,
        SHARE_TWITTER = 2,
        SHARE_INSTAGRAM = 3,
        SHARE_WHATSAPP = 4,
        SHARE_ALL = 5,
    };
    using OnShared = std::function<void(bool wasShared)>;

    explicit GCShare(std::function<Bitmap()> captureScreen) : captureScreen_(std::move(captureScreen)) {}

    static GCShare* get() { return instance.get(); }

    void shareEmail(const std::string& text, const OnShared& end) { share(SHARE_EMAIL, text, end); }
    void shareFacebook(const std::string& text, const OnShared& end) { share(SHARE_FACEBOOK, text, end); }
    void shareTwitter(const std::string& text, const OnShared& end) { share(SHARE_TWITTER, text, end); }
    void shareInstagram(const std::string& text, const OnShared& end) { share(SHARE_INSTAGRAM, text, end); }
    void shareWhatsApp(const std::string& text, const OnShared& end) { share(SHARE_WHATSAPP, text, end); }
    void shareAll(const std::string& text, const OnShared& end) { share(SHARE_ALL, text, end); }

protected:
    /// Returns whether the picture was shared.
    virtual bool shareWithPhoto(ShareType /*type*/, const std::string& /*text*/, const Bitmap& /*photo*/) {
        return false;
    }

    void whenAwake() override { instance = this; }

private:
    using Panels = std::vector<Handle<KPXGuiPanelInterface>>;

    void share(ShareType type, const std::string& text, const OnShared& end);
    bool takeAScreenshotAndShare(ShareType type, const std::string& text);
    /// Shows the panels again, back to front, and lets the game's time run.
    static void resumeGame(const Panels& panels);

    static inline Handle<GCShare> instance;

    std::function<Bitmap()> captureScreen_;
};

}  // namespace ombrila
