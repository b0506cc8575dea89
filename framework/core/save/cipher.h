#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ombrila {

using AesVector = std::array<unsigned char, 16>;

/// AES-128 in CBC mode with PKCS#7 padding, under the key text of the setting "saveKey"; and
/// Base64. Any thread. All throw std::runtime_error on bad input, and never quote a key or vector.
namespace cipher {

/// The vector that a setting gives as 32 hexadecimal digits.
AesVector vectorSetting(std::string_view key);

std::string encrypt(std::string_view plain, const AesVector& vector);
std::string decrypt(std::string_view encrypted, const AesVector& vector);

std::string toBase64(std::string_view bytes);
/// Ignores white space.
std::string fromBase64(std::string_view text);

}  // namespace cipher
}  // namespace ombrila
