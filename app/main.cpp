/*
 * Runs the program with the game's own scene builder.
 */
#include "app/game_scene.h"
#include "app/program.h"

int main(int argc, char** argv) {
    return ombrila::runProgram(argc, argv, ombrila::buildGameScene);
}
