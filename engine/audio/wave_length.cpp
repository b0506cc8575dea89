/*
 * Walks the chunks of a RIFF file until it has both the byte rate and the size of the sound data,
 * and divides one by the other: 352800 bytes at 176400 a second last 2 seconds. The samples are
 * not read.
 */
#include "engine/audio/wave_length.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

namespace ombrila {
namespace {

std::string readTag(std::istream& stream) {
    std::array<char, 4> tag{};
    stream.read(tag.data(), tag.size());
    return {tag.begin(), tag.end()};
}

// The bytes 44 AC 00 00 give 0xAC44, which is 44100. Past the end the value is meaningless, so the
// caller has to test the stream.
std::uint32_t readLittleEndian(std::istream& stream) {
    std::uint32_t value = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        value |= std::uint32_t{static_cast<std::uint8_t>(stream.get())} << shift;
    }
    return value;
}

}  // namespace

std::optional<float> waveLength(const std::filesystem::path& file) {
    constexpr int kByteRateOffset = 8;

    std::ifstream stream{file, std::ios::binary};
    if (readTag(stream) != "RIFF" || readTag(stream.ignore(4)) != "WAVE") return std::nullopt;

    std::uint32_t bytesPerSecond = 0;
    while (true) {
        const std::string tag = readTag(stream);
        const std::streamoff size = readLittleEndian(stream);
        // Also ends the loop when the chunks run out, because reading past the end fails.
        if (!stream) return std::nullopt;
        if (tag == "data" && bytesPerSecond > 0) {
            return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
        }
        // Chunks are padded to an even size.
        const std::streampos nextChunk = stream.tellg() + (size + size % 2);
        // Skips the format, the channel count and the sample rate, of 2, 2 and 4 bytes.
        if (tag == "fmt ") bytesPerSecond = readLittleEndian(stream.ignore(kByteRateOffset));
        stream.seekg(nextChunk);
    }
}

}  // namespace ombrila
