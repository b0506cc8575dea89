/*
 * Offers each kind of soak run as a subcommand and turns its count of failures into the exit
 * status. The run itself happens in a callback during parsing, after its options have been stored
 * in the local variables that the callbacks refer to.
 */
#include <CLI/CLI.hpp>

#include "tools/soak/trial.h"

int main(int argc, char** argv) {
    using namespace ombrila;
    CLI::App program{"Long runs that show Ombrila never sticks and loses nothing.", "ombrila-soak"};
    // Exactly one subcommand may run, so its callback can simply set the count of failures.
    program.require_subcommand(1);
    int failures = 0;

    int firstLevel = 1;
    program.add_subcommand("levels", "Win every level in each language")
        ->callback([&] { failures = winEveryLevel(firstLevel); })
        ->add_option("--from", firstLevel, "The first level")
        ->capture_default_str();

    int firstSeed = 1;
    int seeds = 100;
    int actions = 1000;
    CLI::App* monkey = program.add_subcommand("monkey", "Give random input, then win a level");
    monkey->callback([&] { failures = letMonkeysPlay(firstSeed, seeds, actions); });
    monkey->add_option("--first-seed", firstSeed)->capture_default_str();
    monkey->add_option("--seeds", seeds)->capture_default_str();
    monkey->add_option("--actions", actions)->capture_default_str();

    int times = 500;
    program.add_subcommand("kill", "Kill the game at random moments of play")
        ->callback([&] { failures = killAtRandom(times); })
        ->add_option("--times", times)
        ->capture_default_str();

    program.add_subcommand("full-disk", "Play while nothing can be written")->callback([&] {
        failures = playOnFullDisk();
    });

    CLI11_PARSE(program, argc, argv);
    // The raw count would not do as a status: only its low eight bits survive, so 256 failures
    // would look like success.
    return failures == 0 ? 0 : 1;
}
