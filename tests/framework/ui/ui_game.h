#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/pointer.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/sound/sound_facade.h"
#include "framework/ui/text/localization.h"
#include "tests/support/test_game.h"

namespace ombrila {

using Animation = KPXGuiPanelInterface::Animation;
using Events = std::vector<std::string>;

/// A root with the game's font and its three languages.
class UiRoot : public TestRoot {
    void addAvailableFonts(KPXFontMgr& fonts) override {
        fonts.addFontData("English", "FredokaOne-Regular",
                          {{KPXFontType::FontNormal, "Atlas Material"},
                           {KPXFontType::FontOutline, "Outline"},
                           {KPXFontType::FontShadow, "Shadow Small"}});
    }
    void addAvailableLangauges() override {
        for (const char* language : {"English", "French", "Spain"}) KPXLocalization::addLang(language);
    }
};

class MenuSound : public KPXFactorySound {
    void attachBase() override { baseAudio = std::make_unique<KPXBusAudio>(); }
    void updateMusicFromSettings(bool /*isMusicOn*/) override { playMusic("Menu"); }
};

/// A panel that notes its hooks, and lets a test act inside them.
class SpyPanel : public VelqoPanel {
public:
    Events events;
    std::function<void(const std::string& event)> during;
    int ownEntryMs = 0;

    Node& card() const { return *mainUIPanel; }
    bool isVisible() const { return node().isActive(); }

    bool onHide() override {
        note("hide");
        return VelqoPanel::onHide();
    }
    void onLocalize() override { note("localize"); }

private:
    void onAwake(KPXData& /*data*/) override { note("awake"); }
    void onAwakeInside() override { note("inside"); }
    void onShowUpdate() override { note("update"); }
    void onShowLateUpdate() override { note("late"); }
    int onAnimation() override { return ownEntryMs; }

    void note(const std::string& event) {
        events.push_back(event);
        if (during) during(event);
    }
};

/// A game with fonts, texts and sound, and no screens but those that a test makes.
class UiGame : public TestGame {
public:
    explicit UiGame(const TestEngineOptions& options = {}, const Assemble& more = {})
        : TestGame(options, [more](Node& root) {
              root.add<UiRoot>();
              root.add<VelqoFontMgr>();
              root.add<MenuSound>();
              if (more) more(root);
          }) {}

    /// A hidden panel of type T, whose template goes on with `build`.
    template <class T = SpyPanel>
    T& panel(const std::string& name, std::type_identity_t<std::function<void(T&, Node&)>> build) {
        engine().templates().add(name, [build](Node& root) { build(root.add<T>(), root); });
        return *KPXGuiPanelInterface::create<T>(name);
    }
    SpyPanel& dialog(const std::string& name = "Dialog") {
        return panel(name, [](SpyPanel&, Node& root) { kit::dialogCard(root, {.hasClose = true}); });
    }

    /// Between two points of the canvas, over a few frames.
    void drag(Vec2 from, Vec2 to, const Action& eachFrame = {}) {
        constexpr int kSteps = 5;
        engine().pointer().press(run.toWorld(from));
        for (int step = 1; step <= kSteps; ++step) {
            engine().pointer().move(run.toWorld(glm::mix(from, to, static_cast<float>(step) / kSteps)));
            run.runFrames();
            if (eachFrame) eachFrame();
        }
        engine().pointer().release(run.toWorld(to));
    }
};

}  // namespace ombrila
