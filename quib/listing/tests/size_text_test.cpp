/*
 * Checks the size texts against fixed tables: thousand separators put into 64-bit values and read
 * back past 32 bits, and the compression ratio text with its 14-character cut and its empty case
 * for an archive of zero bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "quib/listing/size_text.h"

namespace {

struct SeparatorsCase {
    std::int64_t value;
    const char* text;
};

// INT64_MIN's magnitude is one more than INT64_MAX, so its row checks the grouping at the one
// value whose negation does not fit in int64.
const SeparatorsCase kSeparatorsCases[] = {
    {0, "0"},
    {999, "999"},
    {1000, "1,000"},
    {1234567, "1,234,567"},
    {-1, "-1"},
    {-123, "-123"},
    {-1234, "-1,234"},
    {-123456, "-123,456"},
    {3000000000, "3,000,000,000"},
    {INT64_MIN, "-9,223,372,036,854,775,808"},
};

TEST(AddThousandSeparatorsTest, GroupsDigitsFromTheRight) {
    for (const auto& c : kSeparatorsCases) EXPECT_EQ(AddThousandSeparators(c.value), c.text) << c.value;
}

struct ReadBackCase {
    const char* text;
    std::optional<std::int64_t> value;  // nothing: the conversion error naming the text without commas
};

// Besides commas, the reader takes a leading sign, leading blanks and a $ prefix, so "$10" reads
// as hexadecimal 16. A trailing blank, a second sign, a point or a value one past INT64_MAX is
// refused.
const ReadBackCase kReadBackCases[] = {
    {"", 0},
    {",", 0},
    {"2,000", 2000},
    {"1,234,567", 1234567},
    {"3,000,000,000", 3000000000},
    {"9,223,372,036,854,775,807", INT64_MAX},
    {"-1,234", -1234},
    {"+5", 5},
    {"  12", 12},
    {"$10", 16},
    {"9,223,372,036,854,775,808", std::nullopt},
    {"1.000", std::nullopt},
    {"12X", std::nullopt},
    {"+-5", std::nullopt},
    {"12 ", std::nullopt},
};

TEST(TextToIntIgnoringCommasTest, ReadsSizesPast32Bits) {
    for (const auto& c : kReadBackCases) {
        if (c.value) {
            EXPECT_EQ(TextToIntIgnoringCommas(c.text), *c.value) << c.text;
            continue;
        }
        // The expected message names the text with its commas erased: the overflow row names
        // 9223372036854775808, while "1.000" is named unchanged.
        AnsiString digits = c.text;
        std::erase(digits, ',');
        try {
            TextToIntIgnoringCommas(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + digits + "' is not a valid integer value");
        }
    }
}

TEST(RatioTextTest, IsTheQuotientCutTo14Characters) {
    // 2500 over 1000 gives 2.5. One over three stops at 14 characters in all, ten digits after the
    // point.
    EXPECT_EQ(RatioText(2500, 1000), "1:2.5");
    EXPECT_EQ(RatioText(1, 3), "1:0.3333333333");
    EXPECT_EQ(RatioText(8000000000, 2000000000), "1:4");
}

TEST(RatioTextTest, AZeroByteArchiveHasNoRatio) { EXPECT_EQ(RatioText(2500, 0), ""); }

}  // namespace
