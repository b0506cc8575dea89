/*
 * Checks that text is counted, cut and changed in case by code point, not by byte, and that
 * damaged input yields replacement characters instead of an error.
 */
#include "engine/base/utf8.h"

#include <gtest/gtest.h>

namespace ombrila {
namespace {

TEST(Utf8, CountsCutsAndChangesCaseByCodePoint) {
    EXPECT_EQ(utf8::length("AÑO"), 3U);
    EXPECT_EQ(utf8::characters("cœur"), (std::vector<std::string>{"c", "œ", "u", "r"}));
    EXPECT_EQ(utf8::slice("année", 2, 2), "né");
    EXPECT_EQ(utf8::slice("année", 3), "ée");
    EXPECT_EQ(utf8::slice("année", 9), "");
    EXPECT_EQ(utf8::toUpper("façon, œuf, año, ÿ"), "FAÇON, ŒUF, AÑO, Ÿ");
    EXPECT_EQ(utf8::toLower("ÉTÉ"), "été");
    EXPECT_EQ(utf8::encode(utf8::decode("a€😀")), "a€😀");
}

TEST(Utf8, EachDamagedByteIsOneReplacementCharacter) {
    // E2 82 begins a three-byte character that the end cuts off; its two bytes give two
    // replacements, not one.
    EXPECT_EQ(utf8::decode("a\xFFz\xE2\x82"), U"a\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(utf8::encode(std::u32string(1, char32_t{0xD800})), "\uFFFD");
}

}  // namespace
}  // namespace ombrila
