/*
 * Runs the game without a window and obeys commands from stdin until the input ends or one fails.
 * fly settles the options, start time and save folder and builds the Pilot, then answerCommands
 * feeds it line by line.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/installation.h"
#include "app/options.h"
#include "app/save_folder.h"
#include "framework/core/utils/strings.h"
#include "platform/sdl/device.h"
#include "tools/pilot/commands.h"
#include "tools/pilot/pilot.h"

namespace ombrila {
namespace {

constexpr const char* kCommands = R"(Commands, one a line on stdin; each is answered with one line of JSON:
  wait MS | away MINUTES | shot FILE | dump
  tap NAME | tap X Y | drag X1 Y1 X2 Y2     (X and Y are pixels of a shot)
  spell WORD | win N | monkey N | key Escape|F1|F2|F3|F4)";

void answerCommands(Pilot& pilot) {
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer, so a caller shouldn't wait for one.
        if (strings::trim(line).empty()) continue;
        try {
            const auto answer = runCommand(pilot, line);
            // An indent of -1 keeps the answer on one line, and bytes that aren't UTF-8 are
            // replaced instead of throwing. std::endl flushes, so a program at the other end of a
            // pipe sees each answer at once.
            std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        } catch (const std::exception& error) {
            // Adds the failed line to the message and ends the run: later commands are not read.
            throw PilotError(line + ": " + error.what());
        }
    }
}

int fly(int argc, char** argv) {
    CLI::App program{"Plays Ombrila with no window, on a virtual clock.", "ombrila-pilot"};
    std::uint64_t seed = 1;
    std::string date;
    program.add_option("--seed", seed, "Seeds every random draw (default: 1)");
    program.add_option("--date", date, "When the run begins, in UTC (default: now)")
        ->type_name("YYYY-MM-DDTHH:MM");
    program.footer(kCommands);
    Options options;
    // A status here means there is nothing to fly, and becomes the exit code.
    if (const auto status = options.parse(program, argc, argv)) return *status;

    const Settings settings = options.loadSettings();
    // Without --date the start differs from run to run, so a repeatable run needs it as well as
    // --seed.
    const CalendarTime start = date.empty() ? RealClock{}.calendar() : parseDate(date);
    const SaveFolder saveFolder{options.saveFolderFor(settings)};
    // A copy of the facts alone, so that a tapped link opens no browser.
    Device device = static_cast<const Device&>(SdlDevice{options.screen});
    Pilot pilot{device,
                {.saveFolder = saveFolder.path(),
                 .resourceFolder = installedResources(),
                 .settings = settings,
                 .date = start,
                 .seed = seed}};
    answerCommands(pilot);
    return 0;
}

}  // namespace
}  // namespace ombrila

int main(int argc, char** argv) {
    try {
        return ombrila::fly(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "ombrila-pilot: " << error.what() << '\n';
        return 1;
    }
}
