#pragma once

namespace ombrila {

class Engine;

using SceneBuilder = void (*)(Engine&);

/// Reads the command line, opens the window and runs the scene in it. Returns the exit status; a
/// failure has been told in one line on stderr.
int runProgram(int argc, char** argv, SceneBuilder buildScene);

}  // namespace ombrila
