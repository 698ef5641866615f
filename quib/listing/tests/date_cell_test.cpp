/*
 * Tests DateCell and DateKeeper against DateTimeKey: each cell, in the grid's layout or not, must
 * give back its own text and the same key, or the same EConvertError message, that DateTimeKey
 * gives for that text. Impossible dates in layout, other separators, signed pieces and stray bytes
 * are among the cases.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "quib/listing/date_cell.h"
#include "quib/listing/sort_keys.h"

namespace {

// Cells in the grid's layout are kept as digits, the others as texts; either way
// the cell gives back its text and the key (or the error) the text itself gives.
struct DateCellCase {
    const char* name;
    std::string cell;
};

// Dates in layout that cannot exist pass the digit check yet must still raise; ':' and '/' lie
// just past either end of '0'..'9', probing the digit check's bounds.
const DateCellCase kDateCellCases[] = {
    {"GridLayout", "2024-02-29 - 23:59:58"},
    {"FirstDay", "0001-01-01 - 00:00:00"},
    {"LastSecond", "9999-12-31 - 23:59:59"},
    {"LeadingZeros", "0099-09-09 - 09:09:09"},
    {"ThirteenthMonthInLayout", "2024-13-01 - 00:00:00"},
    {"ThirtiethOfFebruaryInLayout", "2023-02-30 - 00:00:00"},
    {"YearNoughtInLayout", "0000-01-01 - 00:00:00"},
    {"TwentyFourthHourInLayout", "2024-01-01 - 24:00:00"},
    {"OtherSeparators", "2024/02/29 * 23.59.58"},
    {"OneBlankLess", "2024-02-29 -23:59:58"},
    {"TextAfterTheSeconds", "1999-06-30 - 12:00:00 UTC"},
    {"SignedPieces", "+024-+1-+2 - +3:+4:+5"},
    {"LetterInTheYear", "20X4-01-01 - 00:00:00"},
    {"NoSeconds", "2024-01-01 - 00:00"},
    {"Empty", ""},
    {"ZeroByte", std::string("2024-01-01 - 00:00:0\0", 21)},
    {"ColonForADigit", "2024-01-01 - 00:00:0:"},
    {"SlashForADigit", "2024-01-01 - 00:/0:00"},
    {"DigitWithItsHighBitForADigit", "2024-01-01 - 00:00:0\xb9"},
    {"BlankForTheFirstDigit", " 024-01-01 - 00:00:00"},
};

void PrintTo(const DateCellCase& c, std::ostream* os) { *os << c.name; }

class DateCellTest : public ::testing::TestWithParam<DateCellCase> {};

// Formats the key with 17 significant digits, enough to tell any two doubles apart, so both sides
// compare exactly; a conversion error becomes its message instead.
std::string KeyOrError(const auto& key) {
    try {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", key());
        return text;
    } catch (const EConvertError& error) {
        return "error: " + error.Message();
    }
}

TEST_P(DateCellTest, GivesBackItsTextAndTheKeyOfIt) {
    const std::string& cell = GetParam().cell;
    TextPool pool;
    // The pool already holds a text, so the cell's text cannot start at the pool's first byte.
    pool.Add("a text before the cell's");
    const DateCell kept = DateCell::Keep(cell, pool);
    EXPECT_EQ(kept.Text(pool), cell);
    EXPECT_EQ(KeyOrError([&] { return kept.Key(pool); }), KeyOrError([&] { return DateTimeKey(cell); }));
}

INSTANTIATE_TEST_SUITE_P(Cells, DateCellTest, ::testing::ValuesIn(kDateCellCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DateCellTest, ADefaultCellIsEmpty) {
    const TextPool pool;
    EXPECT_EQ(DateCell().Text(pool), "");
}

}  // namespace

// A keeper gives what Keep gives for every cell, whatever it kept before: each
// cell of the table after each other, and after itself.
TEST(DateKeeperTest, KeepsEveryCellAsKeepDoes) {
    TextPool pool;
    DateKeeper keeper;
    for (const DateCellCase& before : kDateCellCases) {
        for (const DateCellCase& cell : kDateCellCases) {
            keeper.Keep(before.cell, pool);
            // Keeping the same cell twice in a row checks a keeper that has just kept that very
            // cell.
            for (int twice = 0; twice < 2; ++twice) {
                const DateCell kept = keeper.Keep(cell.cell, pool);
                EXPECT_EQ(kept.Text(pool), cell.cell) << before.name << ", then " << cell.name;
                EXPECT_EQ(kept.DigitsKey(), DateCell::Keep(cell.cell, pool).DigitsKey()) << cell.name;
            }
        }
    }
}
