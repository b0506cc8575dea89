/*
 * Wraps one byte array or string in a fixed header, an object record and an end mark, and takes it
 * out again. Unpacking consumes the parts from the front of a view in the order in which packing
 * appended them, so each step relies on the one before having advanced the view.
 */
#include "framework/core/files/binary_record.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace ombrila::binary_record {
namespace {

using namespace std::string_view_literals;

/// The record type 0, then the root object 1, the header ID -1 and the version 1.0 as int32s.
constexpr auto kHeader = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"sv;
/// A record type, then the object ID 1.
constexpr auto kArrayStart = "\x0F\x01\0\0\0"sv;
constexpr auto kStringStart = "\x06\x01\0\0\0"sv;
constexpr auto kElementsAreBytes = "\x02"sv;
constexpr auto kEnd = "\x0B"sv;

/// A string's length is written seven bits a byte, with this bit on all bytes but the last.
constexpr unsigned kMoreFollows = 0x80;
// Five groups of seven bits. The fifth can carry the sum past 32 bits, so lengths are gathered in
// 64.
constexpr unsigned kLongestLengthBits = 35;

std::uint32_t lengthOf(std::string_view content) {
    if (content.size() > std::numeric_limits<std::int32_t>::max()) {
        throw std::runtime_error("The content is too large for a record");
    }
    return static_cast<std::uint32_t>(content.size());
}

// Advances the caller's view. The count is compared first, because substr alone would quietly
// return less than was asked for.
std::string_view take(std::string_view& stream, std::uint64_t count) {
    if (count > stream.size()) throw std::runtime_error("The record is cut short");
    const std::string_view taken = stream.substr(0, count);
    stream.remove_prefix(count);
    return taken;
}

// Goes through unsigned char, or a byte such as 0xAC could widen to a negative number and fill the
// upper bits of a length.
std::uint64_t takeByte(std::string_view& stream) {
    return static_cast<unsigned char>(take(stream, 1).front());
}

void expect(std::string_view& stream, std::string_view mark) {
    if (take(stream, mark.size()) != mark) throw std::runtime_error("The record is not of the expected kind");
}

std::string_view takeContent(std::string_view stream, std::uint64_t length) {
    const std::string_view content = take(stream, length);
    expect(stream, kEnd);
    return content;
}

}  // namespace

std::string packBytes(std::string_view bytes) {
    std::string stream = std::string(kHeader).append(kArrayStart);
    // Lowest byte first: a length of 300 is stored as 2C 01 00 00.
    for (unsigned shift = 0; shift < 32; shift += 8) stream += static_cast<char>(lengthOf(bytes) >> shift);
    stream.append(kElementsAreBytes).append(bytes).append(kEnd);
    return stream;
}

std::string packString(std::string_view text) {
    std::string stream = std::string(kHeader).append(kStringStart);
    std::uint32_t length = lengthOf(text);
    // A length of 300 becomes AC 02: its low seven bits with the mark, then 300 >> 7 = 2. The cast
    // drops the higher bits.
    for (; length >= kMoreFollows; length >>= 7U) stream += static_cast<char>(length | kMoreFollows);
    stream.append(1, static_cast<char>(length)).append(text).append(kEnd);
    return stream;
}

std::string_view unpackBytes(std::string_view stream) {
    expect(stream, kHeader);
    expect(stream, kArrayStart);
    std::uint64_t length = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) length |= takeByte(stream) << shift;
    expect(stream, kElementsAreBytes);
    return takeContent(stream, length);
}

std::string_view unpackString(std::string_view stream) {
    expect(stream, kHeader);
    expect(stream, kStringStart);
    std::uint64_t length = 0;
    // AC 02 gives 44, then 2 << 7 = 256, together 300. If the fifth byte still has the mark, the
    // loop runs out and the record is refused.
    for (unsigned shift = 0; shift < kLongestLengthBits; shift += 7) {
        const std::uint64_t group = takeByte(stream);
        length |= (group & (kMoreFollows - 1)) << shift;
        if (group < kMoreFollows) return takeContent(stream, length);
    }
    throw std::runtime_error("The record's length does not end");
}

}  // namespace ombrila::binary_record
