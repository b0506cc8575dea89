/*
 * Finds the picture for a name, shows it with a cross-fade and shifts it with the gyroscope. A
 * name is looked up among the shipped resources, then in the cache, and otherwise waits for a
 * download; all three routes end in present. Reading and downloading finish later, so their
 * results are checked against wantedBackground before use. The fade needs two stacked images:
 * outside a fade both hold the same picture and the rear one is off.
 */
#include "game/screens/background/background.h"

#include <algorithm>

#include "engine/draw/image.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "framework/core/interface_root.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/kpx.h"
#include "framework/core/utils/utils.h"
#include "game/model/data/game_data.h"
#include "services/game/background_loader.h"

namespace ombrila {

namespace {

constexpr float kFadeDelaySeconds = 0.01f;
constexpr float kFadeSeconds = 0.8f;

constexpr float kGyroSamplesPerSecond = 16;
constexpr float kEdgeReserve = 5;
/// The turning, summed over frames, that takes the picture from the middle to its side.
constexpr float kTurnToEdge = 80;
constexpr float kVerticalGain = 3;
constexpr float kMaxY = 20;

}  // namespace

Picture BackgroundCtrl::resourcePicture(const std::string& name) {
    return Picture::fromResource("Backgrounds/" + name);
}

void BackgroundCtrl::show() {
    node().sendToBack();
    node().setActive(true);
}

void BackgroundCtrl::hide() {
    node().setActive(false);
}

void BackgroundCtrl::setBackgroundForLevel(int levelId) {
    if (const ZonePtr zone = GameData::getZoneForLevel(levelId)) {
        setBackground(zone->getBackgroundForMission(levelId));
    }
}

void BackgroundCtrl::setBackground(const std::string& name) {
    // Recorded even if that picture is already shown, so that a slower request for another name is
    // dropped when it arrives.
    wantedBackground = name;
    if (name != activeBackground) loadTextureFromURLorCache(name);
}

void BackgroundCtrl::loadTextureFromURLorCache(const std::string& name) {
    if (const Picture shipped = resourcePicture(name)) return present(name, shipped);

    // A finished download does not present itself but starts the lookup over, provided its name is
    // still the wanted one.
    const auto onDownloaded = whileAlive(*this, [this](const std::string& downloaded) {
        if (downloaded == wantedBackground) setBackground(downloaded);
    });
    GCLoader* loader = GCLoader::get();
    // Without a path the present picture stays, and the callback may bring the new one later.
    const auto path = loader ? loader->loadBackgroundOrUseDefault(name, onDownloaded) : std::nullopt;
    if (path) return readFromCache(name, *path);
    KPX::w("Background " + name + " doesn't exist and need to be download");
}

void BackgroundCtrl::readFromCache(const std::string& name, const std::string& path) {
    // Decrypting and decoding take several frames' time.
    const auto picture = std::make_shared<Picture>();
    const auto finish = [this, name, picture] {
        if (name != wantedBackground) return;
        if (*picture) return present(name, *picture);
        KPX::i("Loading default texture");
        // The active name becomes the default's while wantedBackground keeps the failed one, so
        // asking for that name again makes a new attempt.
        present(kDefaultPicture, resourcePicture(kDefaultPicture));
    };
    // The worker gets just the path and the shared picture, never this component, which may be
    // gone before the reading ends. The shared pointer keeps the picture alive for both sides.
    KPXThread::onStart([picture, path] { *picture = GCLoader::readCachedPicture(path); },
                       whileAlive(*this, finish));
}

void BackgroundCtrl::present(const std::string& name, const Picture& picture) {
    if (name == activeBackground) return;
    stopTweens(node());
    // With nothing shown yet, or while hidden, there is nothing to fade from, so the picture is
    // swapped at once.
    if (activeBackground.empty() || !node().isActive()) return setTextureForBothImages(name, picture);

    // A fade that is cut short ends on its picture, and the new one starts from there.
    setTextureForBothImages(name, secondReplaceableTexture->picture);
    secondReplaceableTexture->picture = picture;
    secondReplaceableTexture->setEnabled(true);
    // The front image turns transparent over the new picture. At the end it takes that picture at
    // full alpha and the rear one is switched off, ready for the next change.
    namedTween(node())
        .alphaTo(*backgroundTex, 0, kFadeSeconds)
        .delay(kFadeDelaySeconds)
        .unscaled()
        .onComplete([this, picture] { setTextureForBothImages(activeBackground, picture); });
}

void BackgroundCtrl::setTextureForBothImages(const std::string& name, const Picture& picture) {
    activeBackground = name;
    backgroundTex->picture = picture;
    backgroundTex->color.a = 1;
    secondReplaceableTexture->picture = picture;
    secondReplaceableTexture->setEnabled(false);
}

void BackgroundCtrl::whenStarted() {
    checkGyroAvability();
    recountGyro();
}

void BackgroundCtrl::checkGyroAvability() {
    // In the editor the check stops at the first operand and the gyroscope is not switched on.
    isGyroAvailable = !KPXUtils::isEditor() && engine().device().enableGyroscope(kGyroSamplesPerSecond);
}

void BackgroundCtrl::recountGyro() {
    movebleObjGyro->setLocalPosition({0, 0});
    // With 100 units to spare, maxX is 50 - 5 = 45 and moveCounter 45 / 80 = 0.5625, so a summed
    // turning of 80 reaches the side. With none to spare maxX is -5.
    const float spare = backgroundTex->node().size().x - static_cast<float>(KPXRoot::getWidthUI());
    maxX = std::max(spare, 0.0f) / 2 - kEdgeReserve;
    moveCounter = maxX / kTurnToEdge;
}

void BackgroundCtrl::eachFrame() {
    if (!isGyroAvailable) return;
    const auto rate = engine().device().angularVelocity();
    // Turning about the y axis shifts the picture sideways, and about the x axis up or down.
    updateBackground(rate.y, rate.x);
}

void BackgroundCtrl::updateBackground(float x, float y) const {
    const Vec2 moved = movebleObjGyro->localPosition() + Vec2{moveCounter * x, kVerticalGain * y};
    // Not a clamp, whose bounds must be in order: a picture with no width to spare has them crossed.
    movebleObjGyro->setLocalPosition(
        {std::max(std::min(moved.x, maxX), -maxX), std::clamp(moved.y, -kMaxY, kMaxY)});
}

}  // namespace ombrila
