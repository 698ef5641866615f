/*
 * Tests the listing's sort keys. The date key is read from a grid cell and must raise the same
 * conversion errors as the run time. The text key must order every pair of texts as their plain
 * bytes do, above all near the sixteen bytes a key carries.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quib/listing/sort_keys.h"

namespace {

struct DateKeyCase {
    const char* name;
    const char* cell;
    std::optional<TDateTime> key;  // nothing: the conversion error below
    const char* error;
};

// Any run of non-digits separates the six pieces, and a sign belongs to its piece. A missing piece
// is read as empty text, so the empty cell and the cell without seconds both fail naming ''. The
// month is checked before the hour is read, so a bad month is reported even when the hour is XX.
const DateKeyCase kDateKeyCases[] = {
    {"GridLayout", "2024-02-29 - 23:59:58", EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 58, 0), ""},
    {"AnySeparators", "2024/02/29*@*23.59.58", EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 58, 0), ""},
    {"TextAfterTheSeconds", "1999-06-30 - 12:00:00 UTC", EncodeDate(1999, 6, 30) + EncodeTime(12, 0, 0, 0), ""},
    {"SignedPieces", "+024-+1-+2 - +3:+4:+5", EncodeDate(24, 1, 2) + EncodeTime(3, 4, 5, 0), ""},
    {"NoFilesCell", "", std::nullopt, "'' is not a valid integer value"},
    {"LetterInTheYear", "20X4-01-01 - 00:00:00", std::nullopt, "'20X4' is not a valid integer value"},
    {"NoSeconds", "2024-01-01 - 00:00", std::nullopt, "'' is not a valid integer value"},
    {"ThirteenthMonth", "2024-13-01 - 00:00:00", std::nullopt, "Invalid argument to date encode"},
    {"MonthBeforeABadHour", "2024-13-01 - XX:00:00", std::nullopt, "Invalid argument to date encode"},
    {"TwentyFourthHour", "2024-01-01 - 24:00:00", std::nullopt, "Invalid argument to time encode"},
};

class DateTimeKeyTest : public ::testing::TestWithParam<DateKeyCase> {};

TEST_P(DateTimeKeyTest, ReadsTheSixPiecesAsTheRunTimeDoes) {
    const DateKeyCase& c = GetParam();
    if (c.key) {
        EXPECT_EQ(DateTimeKey(c.cell), *c.key);
        return;
    }
    try {
        DateTimeKey(c.cell);
        ADD_FAILURE() << "read";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, DateTimeKeyTest, ::testing::ValuesIn(kDateKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts around the sixteen bytes a key carries: prefixes, zero bytes, bytes past
// 127, equal heads with different tails.
const std::string kTexts[] = {
    "", "A", "AB", "B", "b", ".H...", "A....", "\xC3\x89", std::string("A\0", 2), std::string("A\0\0", 3),
    "FOLDER1/", "FOLDER1/A", "FOLDER1/B", "FOLDER10", "FOLDER1", "FOLDER12/FILE9.TXT", "FOLDER12/FILE10.TXT",
    std::string("FOLDER1/\0", 9), "ABCDEFGH", "ABCDEFG", "ABCDEFGHI",
    "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOQ", "ABCDEFGHIJKLMNOP\xC3",
    std::string("ABCDEFGHIJKLMNO\0", 16), std::string("ABCDEFGHIJKLMNO\0\0", 17),
};

TEST(TextKeyTest, OrdersAsTheBytesOfTheTexts) {
    for (const std::string& a : kTexts) {
        for (const std::string& b : kTexts) {
            // Each text is also compared with itself, so equal texts must give keys that are not
            // less than each other.
            EXPECT_EQ(TextKey(a) < TextKey(b), std::string_view(a) < std::string_view(b)) << a << " / " << b;
        }
    }
}

// Every length up to twice the head's, and texts one byte away from each other
// around where the head ends, all of them views into one buffer: a shorter text is
// also a key of the same bytes at the same place as a longer one.
std::vector<std::string_view> TextsAroundTheHead(const std::string& buffer) {
    // A buffer of n bytes gives n + 1 views, the empty one included; the 32-byte base gives 33.
    std::vector<std::string_view> texts;
    for (std::size_t length = 0; length <= buffer.size(); ++length) texts.emplace_back(buffer.data(), length);
    return texts;
}

TEST(TextKeyTest, OrdersPrefixesAndNearTextsAsTheirBytesAtAnyLength) {
    // The base is 32 bytes long, twice the sixteen a key carries, so the longest views reach a
    // whole head's length past the head.
    const std::string base = "FOLDER12/FILE1234567890.TXT.TXT.";
    std::vector<std::string> buffers{base};
    // Places 14 to 17 straddle the end of the head, and 30 and 31 the end of the text. Each place
    // gets the lowest byte, a letter and the highest byte, so there are 19 buffers and 627 views.
    for (const std::size_t place : {14u, 15u, 16u, 17u, 30u, 31u}) {
        for (const char byte : {'\0', 'A', '\xFF'}) {
            std::string changed = base;
            changed[place] = byte;
            buffers.push_back(changed);
        }
    }
    std::vector<std::string_view> texts;
    for (const std::string& buffer : buffers) {
        for (const std::string_view text : TextsAroundTheHead(buffer)) texts.push_back(text);
    }
    // Comparing 627 views pairwise makes 393,129 checks of key order against string_view order.
    for (const std::string_view a : texts) {
        for (const std::string_view b : texts) {
            EXPECT_EQ(TextKey(a) < TextKey(b), a < b) << a.size() << " " << b.size();
        }
    }
}

}  // namespace
