/*
 * Encrypts and decrypts text with AES-128 in CBC mode and converts bytes to and from Base64. Both
 * directions share runAes, which takes its key from the setting saveKey and its vector from the
 * caller; vectorSetting reads such a vector from a setting. Failures are thrown as
 * std::runtime_error through require, so a caller gets a whole result or none.
 */
#include "framework/core/save/cipher.h"

#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/base/owned.h"
#include "engine/engine.h"

namespace ombrila::cipher {
namespace {

// AES-128 reads exactly 16 bytes of key, so what follows them in a longer saveKey has no effect.
constexpr std::size_t kKeySize = 16;
constexpr std::size_t kBlockSize = 16;
/// libcrypto counts in ints.
constexpr std::size_t kLargestInput = std::size_t{1} << 30U;

enum class Direction { Decrypt = 0, Encrypt = 1 };

void require(bool holds, const char* otherwise) {
    if (holds) return;
    // libcrypto queues errors per thread; left there, they could be taken for the failure of a
    // later call.
    ERR_clear_error();
    throw std::runtime_error(otherwise);
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* roomIn(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Checks the size before the cast, which could otherwise give a negative or shortened length.
int sizeOf(std::string_view text) {
    require(text.size() <= kLargestInput, "The data is too large");
    return static_cast<int>(text.size());
}

std::string runAes(Direction direction, std::string_view input, const AesVector& vector) {
    const std::string& key = engine().settings().text("saveKey");
    require(key.size() >= kKeySize, "The setting saveKey is shorter than 16 bytes");
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context{EVP_CIPHER_CTX_new()};
    require(context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, bytesOf(key),
                                         vector.data(), static_cast<int>(direction)) == 1,
            "AES is not available");

    // Padding adds 1 to 16 bytes: 20 bytes encrypt to 32, and 16 also to 32, which needs a whole
    // extra block.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // EVP_CipherFinal_ex writes the last block after the body. When decrypting it also checks the
    // padding, so the text is complete only after this call.
    require(EVP_CipherUpdate(context.get(), roomIn(output), &body, bytesOf(input), sizeOf(input)) == 1 &&
                EVP_CipherFinal_ex(context.get(), roomIn(output) + body, &tail) == 1,
            "The data does not decrypt: wrong length or padding");
    output.resize(body + tail);
    return output;
}

}  // namespace

AesVector vectorSetting(std::string_view key) {
    AesVector vector{};
    std::size_t size = 0;
    const std::string& digits = engine().settings().text(key);
    // The '\0' means no separator between the pairs. Thirty digits would decode to 15 bytes, which
    // the size check below turns down.
    const bool isHex = OPENSSL_hexstr2buf_ex(vector.data(), vector.size(), &size, digits.c_str(), '\0') == 1;
    require(isHex && size == vector.size(),
            ("The setting " + std::string(key) + " is not 32 hexadecimal digits").c_str());
    return vector;
}

std::string encrypt(std::string_view plain, const AesVector& vector) {
    return runAes(Direction::Encrypt, plain, vector);
}

std::string decrypt(std::string_view encrypted, const AesVector& vector) {
    return runAes(Direction::Decrypt, encrypted, vector);
}

std::string toBase64(std::string_view bytes) {
    // With room for the NUL that libcrypto adds.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    // Four bytes get 9 characters of room, 8 digits and the NUL; the returned 8 cuts the NUL off.
    text.resize(EVP_EncodeBlock(roomIn(text), bytesOf(bytes), sizeOf(bytes)));
    return text;
}

std::string fromBase64(std::string_view text) {
    std::string digits{text};
    // Line breaks and spaces go first, since the checks below count digits in fours.
    std::erase_if(digits,
                  [](char sign) { return sign == ' ' || sign == '\t' || sign == '\r' || sign == '\n'; });
    if (digits.empty()) return {};

    // libcrypto reads "=" as zeros wherever it stands, and counts them in.
    const std::size_t firstPad = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - firstPad;
    const bool isShaped = digits.size() % 4 == 0 && padding <= 2 &&
                          digits.find_first_not_of('=', firstPad) == std::string::npos;
    std::string bytes(digits.size() / 4 * 3, '\0');
    require(isShaped && EVP_DecodeBlock(roomIn(bytes), bytesOf(digits), sizeOf(digits)) == sizeOf(bytes),
            "The text is not Base64");
    // Drops the zero bytes that stand for padding: "TWE=" decodes to 3 bytes, of which the 2 of
    // "Ma" remain.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace ombrila::cipher
