#include "platform/sdl/window.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>
#include <unistd.h>

#include "app/installation.h"
#include "engine/audio/audio.h"
#include "engine/draw/image.h"
#include "engine/widgets/button.h"
#include "platform/sdl/audio_output.h"
#include "tests/support/own_display.h"
#include "tests/support/test_engine.h"

namespace ombrila {
namespace {

class LifeWatcher final : public Component {
public:
    bool hasSeenQuit = false;
    int backgroundVisits = 0;
    int framesInBackground = 0;

private:
    void eachFrame() override { ++frames_; }
    void whenPaused(bool isPaused) override {
        if (isPaused) {
            ++backgroundVisits;
            framesAtPause_ = frames_;
        } else {
            framesInBackground += frames_ - framesAtPause_;
        }
    }
    void whenQuit() override { hasSeenQuit = true; }

    int frames_ = 0;
    int framesAtPause_ = 0;
};

TEST(RealWindow, AClickReachesItsButtonAHiddenWindowRestsAndASignalQuits) {
    if (ranOnOwnDisplay()) return;
    TestEngine game;
    Window window{game.device, installedResources()};
    const auto& watcher = game.panels().addChild("watcher").add<LifeWatcher>();
    std::string clicked;
    for (const auto& [name, corner] :
         {std::pair{"top left", anchor::topLeft}, {"bottom right", anchor::bottomRight}}) {
        Node& node =
            addImage(game.panels(), name, "circle").node().setAnchors(corner, corner).setPivot(corner);
        node.add<Button>().onClick = [&node, &clicked] {
            clicked += node.name() + ";";
            if (node.name() == "bottom right") kill(getpid(), SIGTERM);
        };
    }

    // The window is 405 x 720 at first, 40 pixels below the display's top. Pulled wider, it takes
    // the phone's shape again once the hand rests, as far as the display's 800 pixels of height
    // allow, and moves up so that its bottom stays on the display.
    // A slow build takes a while to settle, and a click aimed before the move would miss.
    FILE* player = popen(
        "w=$(xdotool search --sync --onlyvisible --name '^Ombrila$') && "
        "xdotool mousemove --window $w 20 20 click 1 mousemove --window $w 385 20 click 1 "
        "mousemove --window $w 20 20 click 3 windowunmap --sync $w sleep 0.3 windowmap --sync $w "
        "windowsize $w 700 600 sleep 0.8 && "
        "for try in $(seq 100); do "
        "xdotool getwindowgeometry $w | grep -q 'Position: [0-9]*,0 ' && break; sleep 0.1; done; "
        "xdotool getwindowgeometry $w mousemove --window $w 430 780 click 1",
        "r");
    window.run(game.engine());

    std::string said(256, '\0');
    said.resize(std::fread(said.data(), 1, said.size(), player));
    EXPECT_EQ(pclose(player), 0);
    EXPECT_THAT(said, testing::HasSubstr("Geometry: 450x800"));
    EXPECT_THAT(said, testing::ContainsRegex("Position: [0-9]+,0 "));
    EXPECT_EQ(clicked, "top left;bottom right;");
    EXPECT_TRUE(watcher.hasSeenQuit);
    EXPECT_EQ(watcher.backgroundVisits, 1);
    EXPECT_EQ(watcher.framesInBackground, 0);
}

TEST(RealWindow, WithoutADisplayItSaysSoAndDoesNotRunUnseen) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    Device device;
    EXPECT_THAT([&] { Window(device, installedResources()); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Cannot open a window")));
}

TEST(AudioDevice, PlaysTheGamesFilesAndIsSilentWhereThereIsNone) {
    for (const std::string driver : {"dummy", "none"}) {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        SdlAudioOutput output;
        TestEngine game{{.audioOutput = &output}};
        EXPECT_EQ(output.hasDevice(), driver == "dummy");

        // A file that the mixer cannot play is reported, which fails the test.
        Audio& audio = game.engine().audio();
        EXPECT_TRUE(audio.play("Menu"));
        for (int voice = 0; voice < 40; ++voice) EXPECT_TRUE(audio.play("clickOnBtns"));
        game.goAway(1s);
        audio.fadeOutBus("Menu", 0.1f);
        EXPECT_TRUE(
            game.runUntil([&] { return !audio.isPlaying("Menu") && !audio.isPlaying("clickOnBtns"); }));
    }
}

}  // namespace
}  // namespace ombrila
