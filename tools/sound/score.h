#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ombrila::sound {

/// One ingredient of an instrument's tone, which dies away exponentially.
struct Partial {
    double ratio = 1;  ///< of the note's frequency
    double level = 1;
    double decay = 1;  ///< seconds in which it falls to 1/e
    bool isNoise = false;
};

/// Times are in seconds.
struct Instrument {
    std::vector<Partial> partials;
    double attack = 0.002;
    std::optional<double> release;  ///< without one, notes ring out
    double glideSemitones = 0;
    double glideTime = 1;
};

/// Times are in beats.
struct Note {
    double start = 0;
    double length = 0;
    double frequency = 0;
};

struct Part {
    Instrument instrument;
    double level = 1;
    double pan = 0;
    std::vector<Note> notes;
};

/// An effect or a piece of music.
struct Sound {
    std::string name;
    double tempo = 60;
    double beatsPerBar = 1;
    double loudness = -18;
    double room = 0.15;
    int channels = 1;
    std::optional<double> loopBeats;
    std::vector<Part> parts;
};

/// All that has been read of the notation that README.md describes.
struct Score {
    std::map<std::string, Instrument> instruments;
    std::map<std::string, std::vector<std::string>> phrases;
    std::vector<Sound> sounds;
};

/// Adds a file to the score. Throws std::runtime_error, which names the line, on a mistake.
void readScore(std::istream& text, const std::string& fileName, Score& score);

}  // namespace ombrila::sound
