#include "platform/sdl/window.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "app/installation.h"
#include "engine/audio/audio.h"
#include "engine/draw/image.h"
#include "engine/widgets/button.h"
#include "platform/sdl/audio_output.h"
#include "tests/support/test_engine.h"

namespace ombrila {
namespace {

constexpr const char* kOwnDisplay = "OMBRILA_TEST_HAS_OWN_DISPLAY";

/// Runs the current test again in a process with a display of its own, and returns its exit status.
int rerunWithOwnDisplay() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // Without OpenGL and the desktop's bus, whose libraries keep memory that the sanitizers would report.
    constexpr const char* kPlainX11 =
        "SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
        "DBUS_SESSION_BUS_ADDRESS=disabled:";
    const std::string command =
        fmt::format("{}=1 {} timeout 120 xvfb-run -a -s '-screen 0 1000x800x24' '{}' --gtest_filter={}.{}",
                    kOwnDisplay, kPlainX11, std::filesystem::read_symlink("/proc/self/exe").string(),
                    test.test_suite_name(), test.name());
    return std::system(command.c_str());
}

class QuitWatcher final : public Component {
public:
    bool hasSeenQuit = false;

private:
    void whenQuit() override { hasSeenQuit = true; }
};

TEST(RealWindow, AClickReachesItsButtonAndASignalQuits) {
    if (std::getenv(kOwnDisplay) == nullptr) {
        EXPECT_EQ(rerunWithOwnDisplay(), 0);
        return;
    }
    TestEngine game;
    Window window{game.device, installedResources()};
    const auto& watcher = game.panels().addChild("watcher").add<QuitWatcher>();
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

    // The window is 405 x 720.
    FILE* player = popen(
        "xdotool search --sync --onlyvisible --name '^Ombrila$' "
        "mousemove --window %1 20 20 click 1 mousemove --window %1 385 20 click 1 "
        "mousemove --window %1 20 20 click 3 mousemove --window %1 385 700 click 1",
        "r");
    window.run(game.engine());

    EXPECT_EQ(pclose(player), 0);
    EXPECT_EQ(clicked, "top left;bottom right;");
    EXPECT_TRUE(watcher.hasSeenQuit);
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
