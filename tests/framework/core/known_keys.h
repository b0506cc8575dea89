#pragma once

#include "tests/support/test_engine.h"

namespace ombrila {

/// The key and the vector that the encrypted fixtures were made with, by the command line:
///     openssl enc -aes-128-cbc -K 30313233343536373839616263646566 -iv VECTOR
inline TestEngineOptions knownKeys() {
    const std::string vector = "000102030405060708090a0b0c0d0e0f";
    return {.settings = {
                {"saveKey", "0123456789abcdef"}, {"defaultSaveVector", vector}, {"imageVector", vector}}};
}

}  // namespace ombrila
