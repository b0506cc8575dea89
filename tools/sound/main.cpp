// make_sound FOLDER SCORE...: writes every sound of the scores as FOLDER/NAME.wav.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/sound/mix.h"
#include "tools/sound/score.h"
#include "tools/sound/wave_file.h"

// All scores are read into one Score before anything is written. A later file can therefore use
// the instruments and phrases of an earlier one, and a malformed score leaves no sounds half done.
int main(int argc, char** argv) try {
    using namespace ombrila::sound;
    if (argc < 3) throw std::runtime_error("usage: make_sound FOLDER SCORE...");

    Score score;
    for (int i = 2; i < argc; ++i) {
        std::ifstream file{argv[i]};
        readScore(file, argv[i], score);
    }

    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // A sound that cannot be mixed stops the run here, with the files before it already written.
    for (const Sound& sound : score.sounds) {
        const std::string wave = encodeWave(mix(sound));
        const auto path = folder / (sound.name + ".wav");
        if (!(std::ofstream{path, std::ios::binary} << wave << std::flush)) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "make_sound: " << error.what() << '\n';
    return 1;
}
