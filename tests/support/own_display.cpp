/*
 * Runs the current gtest test a second time in a child process under xvfb-run, and tells the two
 * processes apart by an environment variable.
 */
#include "tests/support/own_display.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ombrila {

bool ranOnOwnDisplay() {
    constexpr const char* kMark = "OMBRILA_TEST_HAS_OWN_DISPLAY";
    // Without OpenGL and the desktop's bus, whose libraries keep memory that the sanitizers would report.
    constexpr const char* kPlainX11 =
        "SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
        "DBUS_SESSION_BUS_ADDRESS=disabled:";
    // The child inherits the mark, so the test's body runs there instead of starting yet another
    // child.
    if (std::getenv(kMark) != nullptr) return false;

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The link is read here because inside the command it would name another program.
    const std::string command =
        fmt::format("{}=1 {} xvfb-run -a -s '-screen 0 1000x800x24' timeout 400 '{}' --gtest_filter={}.{}",
                    kMark, kPlainX11, std::filesystem::read_symlink("/proc/self/exe").string(),
                    test.test_suite_name(), test.name());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return true;
}

}  // namespace ombrila
