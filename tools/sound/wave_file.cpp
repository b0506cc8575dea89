/*
 * Packs a recording into a WAV file in memory, as nested chunks of little-endian numbers. The
 * recording needs at least one channel, and the first one's length counts for all.
 */
#include "tools/sound/wave_file.h"

#include <cstdint>
#include <limits>

namespace ombrila::sound {
namespace {

constexpr std::size_t kPcmFormat = 1;
constexpr std::size_t kSampleBytes = 2;

std::string littleEndian(std::size_t value, std::size_t byteCount) {
    std::string bytes;
    for (std::size_t i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The size covers the content alone, not the 8 bytes before it. Contents here have even lengths,
// so no padding byte is needed.
std::string chunk(const char* name, const std::string& content) {
    return name + littleEndian(content.size(), 4) + content;
}

}  // namespace

std::string encodeWave(const Recording& recording) {
    const std::size_t frameBytes = recording.size() * kSampleBytes;
    const std::string format = littleEndian(kPcmFormat, 2) + littleEndian(recording.size(), 2) +
                               littleEndian(kSampleRate, 4) + littleEndian(kSampleRate * frameBytes, 4) +
                               littleEndian(frameBytes, 2) + littleEndian(8 * kSampleBytes, 2);
    std::string data;
    for (std::size_t i = 0; i < recording.front().size(); ++i) {
        for (const Signal& signal : recording) {
            // Samples must lie within -1 to 1, or they wrap round; -1 becomes -32767, stored as
            // bytes 01 80.
            const long sample = std::lround(signal[i] * std::numeric_limits<std::int16_t>::max());
            data += littleEndian(static_cast<std::uint16_t>(sample), kSampleBytes);
        }
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace ombrila::sound
