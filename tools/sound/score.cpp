/*
 * Reads a score line by line into a Score. A line is tried as a definition, then as a setting of
 * the instrument or sound that is open, and is otherwise taken as notes for the sound's latest
 * part. Names are looked up at once, so each must be defined before its use, though possibly in an
 * earlier file that filled the same Score. Complaints are thrown without a position, which
 * readScore adds.
 */
#include "tools/sound/score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace ombrila::sound {
namespace {

void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

template <class T>
T next(std::istream& words) {
    T value{};
    // Extraction fails alike on a missing word and on one of the wrong kind.
    require(static_cast<bool>(words >> value), "a value is missing or malformed");
    return value;
}

double nextPositive(std::istream& words) {
    const auto value = next<double>(words);
    require(value > 0, "a value must be above zero");
    return value;
}

template <class T>
const T& lookUp(const std::map<std::string, T>& known, const std::string& name) {
    require(known.contains(name), name + " is not defined");
    return known.at(name);
}

double frequencyOf(const std::string& pitch) {
    // A letter's position is its distance from C in semitones, with spaces for the altered notes:
    // D is at 2, F at 5, A at 9.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr double kA4 = 440;
    constexpr int kSemitonesFromC0ToA4 = 57;

    const bool isAltered = pitch.size() == 3 && (pitch[1] == 's' || pitch[1] == 'b');
    // The length is tested first, so an empty pitch is refused before any of its characters is
    // looked at.
    require((pitch.size() == 2 || isAltered) && kSemitones.find(pitch[0]) != std::string_view::npos &&
                pitch.back() >= '0' && pitch.back() <= '9',
            pitch + " is neither a note nor a keyword");
    // A4 gives 9 + 48 = 57 and so exactly 440 Hz. Bb3 gives 11 + 36 - 1 = 46, eleven semitones
    // lower, or about 233 Hz.
    int semitones = static_cast<int>(kSemitones.find(pitch[0])) + 12 * (pitch.back() - '0');
    if (isAltered) semitones += pitch[1] == 's' ? 1 : -1;
    return kA4 * std::exp2((semitones - kSemitonesFromC0ToA4) / 12.0);
}

// Holds what one line leaves for the next: the open instrument or sound, of which at most one is
// set, and the place in the current part. Both pointers lead into the Score, which must outlive
// the reader.
class Reader {
public:
    explicit Reader(Score& score) : score_{score} {}

    void readLine(const std::string& line) {
        std::istringstream words{line};
        std::string keyword;
        if (!(words >> keyword)) return;

        // The order matters: a definition is recognised whatever is open, and notes are considered
        // only when no keyword fits. A reader that does not know the keyword takes no words from
        // the stream.
        if (readDefinition(keyword, words) || (instrument_ && readInstrumentLine(keyword, words)) ||
            (sound_ && readSoundLine(keyword, words))) {
            std::string extra;
            words >> extra;
            require(extra.empty(), "unexpected " + extra);
            return;
        }
        require(sound_ && !sound_->parts.empty(), "unexpected " + keyword);
        // Starts again from the whole line, because the word read as a keyword is in fact the
        // first note.
        std::istringstream notes{line};
        for (const std::string& word : expandPhrases(notes)) readNote(word);
    }

private:
    bool readDefinition(const std::string& keyword, std::istream& words) {
        if (keyword == "instrument") {
            // Naming an instrument again discards its former settings. Opening it closes the
            // sound, so notes cannot follow until another sound has a part.
            instrument_ = &(score_.instruments[next<std::string>(words)] = {});
            sound_ = nullptr;
        } else if (keyword == "sound") {
            sound_ = &score_.sounds.emplace_back(Sound{.name = next<std::string>(words)});
            instrument_ = nullptr;
        } else if (keyword == "phrase") {
            const auto name = next<std::string>(words);
            // Phrases are stored fully expanded, so a later change to one does not reach those
            // built from it. The expansion comes before the name is entered, so a phrase cannot
            // refer to itself unless it was already defined. The open sound stays open.
            score_.phrases[name] = expandPhrases(words);
        } else {
            return false;
        }
        return true;
    }

    bool readInstrumentLine(const std::string& keyword, std::istream& words) {
        if (keyword == "partial" || keyword == "noise") {
            // Braced initialisers are evaluated from left to right, so the words are taken as
            // ratio, level and decay in that order.
            instrument_->partials.push_back({.ratio = nextPositive(words),
                                             .level = nextPositive(words),
                                             .decay = nextPositive(words),
                                             .isNoise = keyword == "noise"});
        } else if (keyword == "attack") {
            instrument_->attack = nextPositive(words);
        } else if (keyword == "release") {
            instrument_->release = nextPositive(words);
        } else if (keyword == "glide") {
            // May be negative, unlike the time that follows it.
            instrument_->glideSemitones = next<double>(words);
            instrument_->glideTime = nextPositive(words);
        } else {
            return false;
        }
        return true;
    }

    bool readSoundLine(const std::string& keyword, std::istream& words) {
        if (keyword == "tempo") {
            sound_->tempo = nextPositive(words);
        } else if (keyword == "bar") {
            sound_->beatsPerBar = nextPositive(words);
        } else if (keyword == "loudness") {
            sound_->loudness = next<double>(words);
        } else if (keyword == "room") {
            sound_->room = next<double>(words);
        } else if (keyword == "loop") {
            sound_->loopBeats = nextPositive(words);
        } else if (keyword == "channels") {
            sound_->channels = next<int>(words);
            require(sound_->channels == 1 || sound_->channels == 2, "a sound has 1 or 2 channels");
        } else if (keyword == "part") {
            startPart(words);
        } else {
            return false;
        }
        return true;
    }

    void startPart(std::istream& words) {
        Part part{.instrument = lookUp(score_.instruments, next<std::string>(words)),
                  .level = nextPositive(words)};
        // Skipping blanks first keeps spaces at the end of the line, such as those before a
        // comment, from being taken for a pan.
        if (!(words >> std::ws).eof()) part.pan = next<double>(words);
        sound_->parts.push_back(std::move(part));
        // Each part counts from the start of the sound, so parts play together rather than one
        // after another.
        beat_ = 0;
        length_ = 1;
    }

    std::vector<std::string> expandPhrases(std::istream& words) const {
        std::vector<std::string> notes;
        for (std::string word; words >> word;) {
            // One pass is enough because stored phrases hold no references. If riff is "C4 E4",
            // then "$riff G4" becomes C4 E4 G4.
            const auto meant =
                word.starts_with('$') ? lookUp(score_.phrases, word.substr(1)) : std::vector{word};
            notes.insert(notes.end(), meant.begin(), meant.end());
        }
        return notes;
    }

    void readNote(const std::string& word) {
        if (word == "|") {
            constexpr double kTolerance = 1e-3;
            // The remainder is the signed distance to the nearest bar line, so a beat of 3.9999999
            // passes as well as 4.0000001 in bars of 4. This absorbs the rounding of lengths such
            // as thirds.
            require(std::abs(std::remainder(beat_, sound_->beatsPerBar)) < kTolerance,
                    "a bar does not add up");
            return;
        }
        std::istringstream fields{word};
        std::string chord;
        // Reaching the end means that there was no colon, and the length of the note before holds
        // on. "C4+E4:0.5" sets it to half a beat, also for the notes that follow.
        if (!std::getline(fields, chord, ':').eof()) length_ = nextPositive(fields);

        // A rest has no pitches but still moves the beat on below. The notes of a chord all get
        // the same start and length.
        std::istringstream pitches{chord == "-" ? "" : chord};
        for (std::string pitch; std::getline(pitches, pitch, '+');) {
            sound_->parts.back().notes.push_back({beat_, length_, frequencyOf(pitch)});
        }
        beat_ += length_;
    }

    Score& score_;
    Instrument* instrument_ = nullptr;
    Sound* sound_ = nullptr;
    double beat_ = 0;
    double length_ = 1;
};

}  // namespace

void readScore(std::istream& text, const std::string& fileName, Score& score) {
    // Catches a file that could not be opened; an empty one passes and adds nothing.
    require(text.good(), "cannot read " + fileName);
    Reader reader{score};
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        try {
            // Without a '#' the whole line is kept. The sign always begins a comment, so it cannot
            // mark a sharp, which is written with an s.
            reader.readLine(line.substr(0, line.find('#')));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fileName + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

}  // namespace ombrila::sound
