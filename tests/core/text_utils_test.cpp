/*
 * Pins down the string helpers and the text encoder, mostly at their edges: signs, characters
 * beyond 16 bits, broken UTF-8 and lists that do not decode. The encoder tests go both ways, from
 * text to a list of numbers and back.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "core/utils/string_utils.h"
#include "core/utils/text_encoder.h"

namespace core {
namespace {

using testing::ElementsAre;

TEST(StringUtils, PadsWithoutCutting) {
    // The width counts the sign, and a fraction is dropped before padding.
    EXPECT_EQ(StringUtils::fixValue(-7, 3), "-07");
    EXPECT_EQ(StringUtils::fixValue(123, 2), "123");
    EXPECT_EQ(StringUtils::fixValue(5.9, 2), "05");
}

TEST(StringUtils, CodesAreSixteenBitUnits) {
    // The last character needs two 16-bit units, 55358 and 56608.
    EXPECT_EQ(StringUtils::encodeTextInInt("Aя🤠"), "65|1103|55358|56608");
    EXPECT_EQ(StringUtils::decodeIntToText("65||1103|55358|56608"), "Aя🤠");
    // Halves of a pair in the wrong order each become U+FFFD.
    EXPECT_EQ(StringUtils::decodeIntToText("56608|65|55358"), "\uFFFDA\uFFFD");
    EXPECT_EQ(StringUtils::encodeTextInInt("\xFF!\xD1"), "65533|33|65533");
}

TEST(StringUtils, SafeTextKeepsLettersAndSpaces) {
    EXPECT_EQ(StringUtils::safeText("a-b я+\\\n"), "a_b я+__");
}

TEST(TextEncoder, PacksAgainstTheRangeOfTheText) {
    // The lowest and highest codes come first, then phrases: A is 0, B is 1, AB is 2 and ABA is 4.
    EXPECT_THAT(TextEncoder::encode("ABABABA"), ElementsAre(65, 66, 0, 1, 2, 4));
    EXPECT_THAT(TextEncoder::encode("aя"), ElementsAre(97, 1103, 0, 1006));
}

TEST(TextEncoder, DecodesWhatItEncodedAndEmptiesTheList) {
    for (const char* text :
         {"", "c", "ABABABA", "aaaaaaaaaaa", "to be or not to be 🤠🤠🤠 or not"}) {
        std::vector<int> list = TextEncoder::encode(text);
        EXPECT_EQ(TextEncoder::decode(list), text);
        EXPECT_TRUE(list.empty());
    }
}

TEST(TextEncoder, RefusesWhatItCannotHaveMade) {
    // With a range of one character, each code stands for a phrase one longer than the last, so
    // these 99,998 codes would unfold to about five billion characters.
    std::vector<int> bomb(100'000);
    std::iota(bomb.begin() + 2, bomb.end(), 0);
    // Among these are a reversed range, a range whose width overflows an int, and codes not yet
    // defined. The list 65, 65, 0, 0, 0 uses known codes, but the encoder would have joined the
    // repeats.
    std::vector<std::vector<int>> lists{
        {65},        {65, 66},        {66, 65, 0},    {-2'000'000'000, 2'000'000'000, 0},
        {65, 66, 2}, {65, 66, 0, -1}, {65, 66, 0, 3}, {65, 65, 0, 0, 0},
        bomb};
    for (auto& list : lists) EXPECT_EQ(TextEncoder::decode(list), std::nullopt);
}

}  // namespace
}  // namespace core
