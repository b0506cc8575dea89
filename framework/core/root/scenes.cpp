/*
 * Replaces or adds scenes, each built from a template named "Scenes/" and its number. onLoadScene
 * first stops what belongs to the old scene, then the swap itself is queued for the main thread,
 * and the caller's delegate runs after a short delay.
 */
#include "engine/engine.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/kpx.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

constexpr int kSettleMs = 50;

}  // namespace

void KPX::onLoadScene(int sceneId, Action loadedSceneDelegate, bool showLoadingScreen) {
    forceCheckInternetConnection();
    clearTimers();
    KPXUtils::updateTime(0);
    forgetSceneInterface();
    _onContinueLoadScene(sceneId, /*asAttach=*/false, std::move(loadedSceneDelegate), showLoadingScreen);
}

void KPX::_onContinueLoadScene(int sceneId, bool asAttach, Action onLoadedSceneDelegate,
                               bool showLoadingScreen) {
    if (showLoadingScreen) startLoadingScreen();
    // Queued even when called on the main thread, so the old scene is not destroyed under the code
    // that asked for the change.
    runOnMain([=, this] {
        openScene(sceneId, asAttach);
        destroyAllIfExist();
        if (showLoadingScreen) startLoadingScreen();
        KPXThread::onPostStart(*this, kSettleMs, [=, this] {
            if (onLoadedSceneDelegate) onLoadedSceneDelegate();
            hideLaunchLogo();
        });
    });
}

void KPX::openScene(int sceneId, bool asAttach) {
    const Template* recipe = engine().templates().find("Scenes/" + std::to_string(sceneId));
    // Returns before anything is destroyed, so an unknown number leaves the current scenes in
    // place. Scene 0 may lack a template: the old scenes then go and none replaces them.
    if (!recipe && sceneId != 0) return e("There is no scene " + std::to_string(sceneId));
    if (!asAttach) {
        // The list is emptied before the first node is destroyed, so the loop runs over its own
        // copy.
        for (const Handle<Node>& scene : std::exchange(loadedScenes_, {})) {
            if (scene) scene->destroyNow();
        }
        activeSceneId_ = sceneId;
    }
    if (!recipe) return;
    Node& scene = recipe->instantiate(engine().scene().panelLayer()).stretch();
    loadedScenes_.emplace_back(scene);
    scene.setActive(true);
}

}  // namespace ombrila
