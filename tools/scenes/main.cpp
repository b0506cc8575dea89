/*
 * Command line of the scene maker: the first word and the number of arguments together choose
 * between painting one zone and writing the zone list. The exit code is 0 for success, 1 when the
 * work throws and 2 for wrong usage.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/scenes/zone_list.h"
#include "tools/scenes/zone_pictures.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 5 && arguments[0] == "paint") {
            scenes::paintZone(arguments[1], arguments[2], arguments[3], arguments[4]);
        } else if (arguments.size() == 3 && arguments[0] == "list") {
            scenes::writeZoneList(arguments[1], arguments[2]);
        } else {
            std::cerr << "usage: make_scenes paint CONTENT ZONE BACKGROUND_FOLDER JOURNEY_FOLDER\n"
                         "       make_scenes list CONTENT JSON_FILE\n";
            return 2;
        }
    } catch (const std::exception& error) {
        // Both commands have at least three arguments, so this one exists whenever their work
        // throws: the zone for paint, the output file for list.
        std::cerr << "make_scenes: " << arguments[2] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
