/*
 * Fills an engine's scene in one pass: templates first, then the panel root and the background,
 * then one inactive object that collects the game's components. The build type is read from the
 * settings twice, once to decide whether the console is silenced and once for the component that
 * carries the settings. Activation comes last, so the components wake only when they are all in
 * place.
 */
#include "app/game_scene.h"

#include "engine/engine.h"
#include "framework/core/interface_root.h"
#include "framework/core/log/console.h"
#include "framework/ui/text/font_manager.h"
#include "game/model/gc.h"
#include "game/screens/background/background.h"
#include "game/screens/developer/developer_ui.h"
#include "game/screens/effects/effect_manager.h"
#include "game/screens/global_sprites.h"
#include "game/screens/launch/launch_ui.h"
#include "game/screens/sounds.h"
#include "game/screens/templates.h"
#include "platform/local/local_services.h"
#include "services/game/game_settings.h"

namespace ombrila {
namespace {

KPXVersionType buildTypeOf(const Settings& settings) {
    const std::string& name = settings.text("buildType");
    if (name == "Test") return KPXVersionType::Test;
    // Names are compared exactly, so a text other than "Test" and "Developer", even "test" in
    // lower case, counts as Release.
    return name == "Developer" ? KPXVersionType::Developer : KPXVersionType::Release;
}

void addSettings(Node& root, const Settings& values) {
    auto& settings = root.add<GCGameSettings>();
    settings.gameVersionType = buildTypeOf(values);
    settings.gameName = "Ombrila";
    settings.feedbackEmail = values.text("supportEmail");
}

}  // namespace

void buildGameScene(Engine& engine) {
    // Ahead of the root, whose first lines would otherwise reach a player's terminal.
    if (buildTypeOf(engine.settings()) == KPXVersionType::Release) console::switchOff();

    Scene& scene = engine.scene();
    registerScreenTemplates(engine.templates());
    scene.panelLayer().add<VelqoRoot>();
    addBackground(scene.launchLayer());

    // Inactive until it is complete, because the root looks for its siblings as it wakes.
    Node& root = scene.objects().addChild("Game", false);
    // The right side of an assignment runs first, so the loading screen exists before the
    // component that refers to it is added.
    root.add<GC>().startLogoUI = addLoadingScreen(scene.launchLayer());
    addSettings(root, engine.settings());
    root.add<VelqoFontMgr>();
    root.add<FactorySound>();
    root.add<GCEffectMgr>();
    root.add<DeveloperKeys>();
    root.add<GlobalSprites>();
    addLocalServices(root);
    addLocalAds(root);
    root.setActive(true);
}

}  // namespace ombrila
