#include "tools/sound/room.h"

#include <array>

namespace ombrila::sound {
namespace {

constexpr double kTailSeconds = 1.7;  // until the echoes have fallen by 60 dB
constexpr double kBrightness = 0.55;  // the walls swallow high notes first
// Primes, so that the echoes never line up into a pitch of their own.
constexpr std::array<std::size_t, 8> kPathLengths{743, 1009, 1277, 1567, 1867, 2207, 2579, 3001};
constexpr std::size_t kExtraLengthPerChannel = 46;

/// One way across the hall: a delay line that loses some level and some treble.
class Path {
public:
    explicit Path(std::size_t length)
        : samples_(length),
          gain_{fromDecibels(-60.0 * static_cast<double>(length) / (kTailSeconds * kSampleRate))} {}

    double output() const { return output_; }

    void feed(double input) {
        samples_[position_] = input;
        if (++position_ == samples_.size()) position_ = 0;
        output_ += kBrightness * (gain_ * samples_[position_] - output_);
    }

private:
    std::vector<double> samples_;
    double gain_;
    std::size_t position_ = 0;
    double output_ = 0;
};

}  // namespace

void addRoom(Signal& signal, double amount, int channel) {
    std::vector<Path> paths;
    for (const std::size_t length : kPathLengths)
        paths.emplace_back(length + channel * kExtraLengthPerChannel);

    signal.resize(signal.size() + samplesIn(kTailSeconds));
    for (float& sample : signal) {
        double mean = 0;
        for (const Path& path : paths) mean += path.output() / kPathLengths.size();

        // Reflecting about the mean scatters each path into all others without adding energy.
        double input = sample;
        for (Path& path : paths) {
            path.feed(input + path.output() - 2 * mean);
            input = -input;
        }
        sample += static_cast<float>(2 * amount * mean);
    }
}

}  // namespace ombrila::sound
