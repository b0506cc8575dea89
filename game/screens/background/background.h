#pragma once

#include <string>

#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace ombrila {

class Image;

/// The landscape behind the screens. It fades from one picture to the next, and drifts a little as
/// the device is turned.
class BackgroundCtrl final : public Component {
public:
    static constexpr const char* kDefaultPicture = "1-tutorial";
    /// How far the pictures reach beyond the screen, so that no drift uncovers its edges.
    static constexpr Insets kOverhang = Insets::all(-20);

    Image* backgroundTex = nullptr;
    /// Lies behind the main picture, and shows the new one while the old one fades.
    Image* secondReplaceableTexture = nullptr;
    Node* movebleObjGyro = nullptr;

    /// Null before it woke.
    static BackgroundCtrl* background() { return _ctrl.get(); }

    /// Empty when the game does not ship with a picture of that name.
    static Picture resourcePicture(const std::string& name);

    /// Behind all its siblings.
    void show();
    void hide();

    /// A picture that is no resource appears once it has been read from the cache, or downloaded.
    void setBackground(const std::string& name);
    /// The picture of the level's zone; a level outside the zones changes nothing.
    void setBackgroundForLevel(int levelId);
    /// The picture that is shown, or is fading in.
    const std::string& getActiveBackground() const { return activeBackground; }

private:
    void whenAwake() override { _ctrl = this; }
    void whenStarted() override;
    void eachFrame() override;

    void loadTextureFromURLorCache(const std::string& name);
    void readFromCache(const std::string& name, const std::string& path);
    void present(const std::string& name, const Picture& picture);
    void setTextureForBothImages(const std::string& name, const Picture& picture);

    void checkGyroAvability();
    void recountGyro();
    void updateBackground(float x, float y) const;

    static inline Handle<BackgroundCtrl> _ctrl;

    std::string activeBackground;
    /// The name last asked for. A picture that arrives under any other comes too late.
    std::string wantedBackground;
    bool isGyroAvailable = false;
    float maxX = 1;
    float moveCounter = 1;
};

/// Give it a layer behind that of the panels, so that one sent to the back is still in front of it.
BackgroundCtrl& addBackground(Node& layer);

}  // namespace ombrila
