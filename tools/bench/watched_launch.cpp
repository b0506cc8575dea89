// The game as players start it, with one more component that watches. Prints the window's size once
// the main menu is on show; then hides the window, prints its peak memory in megabytes and its
// processor use in percent, and quits.

#include <csignal>
#include <iostream>

#include <SDL.h>

#include "app/game_scene.h"
#include "app/program.h"
#include "engine/engine.h"
#include "framework/core/kpx.h"
#include "game/screens/menu/main_menu_ui.h"
#include "tools/bench/usage.h"

namespace ombrila::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 20s;
/// Going to the background saves the game, which is no part of being there.
constexpr auto kTimeToSettle = 300ms;
constexpr auto kTimeHidden = 1s;

SDL_Window* theWindow() {
    // SDL has no list of its windows, and numbers them from 1.
    constexpr Uint32 kHighestId = 16;
    for (Uint32 id = 1; id <= kHighestId; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

void reportAndQuit() {
    Worker::sleep(kTimeToSettle);
    const Stopwatch watch = Stopwatch::ofProcess();
    Worker::sleep(kTimeHidden);
    const Cost cost = watch.read();
    std::cout << peakMegabytes() << ' ' << 100 * cost.processor / cost.wall << std::endl;
    std::raise(SIGTERM);
}

class Watcher final : public Component {
    void eachFrame() override {
        if (engine().clock().now() > deadline_) engine().requestQuit();
        if (!hasDrawnMenu_) return;
        glm::ivec2 size{0, 0};
        SDL_GetWindowSize(theWindow(), &size.x, &size.y);
        std::cout << size.x << ' ' << size.y << std::endl;
        // To the game the same as minimising, which takes a window manager.
        SDL_HideWindow(theWindow());
        engine().workers().start(reportAndQuit);
        setEnabled(false);
    }

    void afterFrame() override {
        const auto* menu = KPX::findUI(MainMenuUI::kName);
        hasDrawnMenu_ = menu != nullptr && menu->node().isActive();
    }

    Duration deadline_ = engine().clock().now() + kPatience;
    bool hasDrawnMenu_ = false;
};

void buildWatchedScene(Engine& engine) {
    buildGameScene(engine);
    engine.scene().objects().addChild("Watcher").add<Watcher>();
}

}  // namespace
}  // namespace ombrila::bench

int main(int argc, char** argv) {
    return ombrila::runProgram(argc, argv, ombrila::bench::buildWatchedScene);
}
