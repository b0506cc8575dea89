/*
 * Runs the whole program from one function, whose order of declarations is the order of start-up:
 * later objects use earlier ones and are destroyed before them. An exception on the way unwinds
 * what has been built and ends as one line and status 1.
 */
#include "app/program.h"

#include <iostream>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "app/heap.h"
#include "app/installation.h"
#include "app/options.h"
#include "app/save_folder.h"
#include "engine/engine.h"
#include "platform/sdl/audio_output.h"
#include "platform/sdl/device.h"
#include "platform/sdl/picture_codec.h"
#include "platform/sdl/window.h"

namespace ombrila {
namespace {

int play(int argc, char** argv, SceneBuilder buildScene) {
    CLI::App program{"Ombrila: drag across the letters to fill the crossword.", "ombrila"};
    Options options;
    if (const auto status = options.parse(program, argc, argv)) return *status;
    const Settings settings = options.loadSettings();

    SdlDevice device{options.screen};
    // Empty until the window calls back. The engine takes the address of the value, so it has to
    // be there by then.
    std::optional<SdlAudioOutput> audio;
    // Before the save folder is made, so that a start without a display changes nothing.
    Window window{device, installedResources(), [&audio] { audio.emplace(); }};
    const SaveFolder saveFolder{options.saveFolderFor(settings)};

    RealClock clock;
    SdlPictureCodec codec{window.largestFrame()};
    Engine engine{{.clock = clock,
                   .device = device,
                   .pictureCodec = codec,
                   .audioOutput = &*audio,
                   .resourceFolder = installedResources(),
                   .saveFolder = saveFolder.path(),
                   .settings = settings,
                   .seed = std::random_device{}()}};
    buildScene(engine);
    window.run(engine);
    return 0;
}

}  // namespace

int runProgram(int argc, char** argv, SceneBuilder buildScene) {
    keepHeapSmall();
    try {
        return play(argc, argv, buildScene);
    } catch (const std::exception& error) {
        // By now the locals of `play` are gone, the lock on the save folder among them if it was
        // taken.
        std::cerr << "ombrila: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace ombrila
