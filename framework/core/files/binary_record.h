#pragma once

#include <string>
#include <string_view>

/// One byte array or one string as the top-level object of an MS-NRBF stream: a 17-byte header, the
/// object record and an end mark.
namespace ombrila::binary_record {

std::string packBytes(std::string_view bytes);
std::string packString(std::string_view text);

// Both return a view into `stream`, so a length that lies allocates nothing. They read the first
// record only, and throw std::runtime_error when it is cut short or of another kind.

std::string_view unpackBytes(std::string_view stream);
std::string_view unpackString(std::string_view stream);

}  // namespace ombrila::binary_record
