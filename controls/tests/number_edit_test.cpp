// The integer and floating edits: what a key release does to Value, the text, the
// font colour and the error box, and the write routine of Value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/cedit.h"
#include "controls/ledit.h"
#include "vcl/comctrls.h"
#include "vcl/testing/generated_locale.h"
#include "vcl/testing/scripted_interaction.h"

namespace {

// Quoted puts the failing text in single quotes before one of these, e.g. Quoted("12a", kIntError)
// gives "'12a' is not a valid integer value".
const char* const kIntError = " is not a valid integer value";
const char* const kFloatError = " is not a valid floating point value";

std::string Quoted(const std::string& text, const char* error) { return "'" + text + "'" + error; }

// One key stroke or a typed text, starting from a Value set through SetText and
// then a text and caret put in place as an up-down or a paste would.
struct KeyCase {
    const char* what;
    double value;
    const char* text;
    int caret;
    const char* typed;  // empty: the key below is released instead
    Word key;
    const char* expectedText;
    double expectedValue;
    const char* errorText;  // text quoted in the error box; nullptr: no box
    TColor expectedColor;
};

// Runs one case on a fresh edit; the scope records every box and answers OK only when a box is
// expected.
template <class Edit>
void RunKeyCase(const KeyCase& c, const char* error)
{
    SCOPED_TRACE(c.what);
    ScriptedInteractionScope boxes;
    if (c.errorText) boxes->AnswerBox(IDOK);
    Edit edit(nullptr);
    // The cast gives the edit's own Value type, so one table of doubles serves both edits; every
    // integer in the table is exact as a double.
    edit.SetText(static_cast<decltype(edit.Value())>(c.value));
    if (edit.Text() != c.text) edit.SetText(std::string(c.text));
    edit.SetSelStart(c.caret);
    if (*c.typed) edit.UserType(c.typed);
    else edit.UserKey(c.key);
    EXPECT_EQ(edit.Text(), c.expectedText);
    EXPECT_EQ(edit.Value(), static_cast<decltype(edit.Value())>(c.expectedValue));
    EXPECT_EQ(edit.Font().Color(), c.expectedColor);
    if (!c.errorText) return;
    ASSERT_EQ(boxes->Boxes().size(), 1u);
    // The box quotes the text that failed, under the application's title, with an OK button and
    // the stop icon.
    EXPECT_EQ(boxes->Boxes()[0].text, Quoted(c.errorText, error));
    EXPECT_EQ(boxes->Boxes()[0].caption, Application->Title());
    EXPECT_EQ(boxes->Boxes()[0].flags, MB_OK | MB_ICONSTOP);
}

// Value and colour from the numeric SetText outlast a failed parse: -3 made the edit red and it
// stays red though the case expects Value 12. 2147483648 is one above the largest 32-bit integer,
// so its last digit is refused; $FFFFFFFF is that bit pattern read as -1, hence red. In the repair
// case the box quotes "a", the text left after a character is removed, not "a1".
const KeyCase kIntCases[] = {
    {"bad letter behind the text is removed", 12, "12", 2, "a", 0, "12", 12, "12a", clNavy},
    {"the character before the caret goes, not the last", 12, "12", 1, "a", 0, "12", 12, "1a2", clNavy},
    {"colour stays after an error", -3, "12", 2, "a", 0, "12", 12, "12a", clRed},
    {"repaired text that fails gives its own message", 4, "a1", 0, "", VK_END, "a", 4, "a", clNavy},
    {"letter into an empty edit", 7, "", 0, "a", 0, "", 7, "", clNavy},
    {"trailing blank is unparsable", 12, "12", 2, " ", 0, "12", 12, "12 ", clNavy},
    {"lone minus keeps Value", 5, "", 0, "-", 0, "-", 5, nullptr, clNavy},
    {"minus then digit", 5, "-", 1, "5", 0, "-5", -5, nullptr, clRed},
    {"deleting the minus sign", -5, "-5", 1, "\b", 0, "5", 5, nullptr, clNavy},
    {"emptying keeps the last number", -7, "-7", 2, "\b\b", 0, "", -7, nullptr, clRed},
    {"thousands separator kept in the text", 0, "1,000", 5, "", VK_END, "1,000", 1000, nullptr, clNavy},
    {"bad letter after a separator", 0, "1,000", 5, "x", 0, "1000", 1000, "1000x", clNavy},
    {"overflowing digit", 214748364, "214748364", 9, "8", 0, "214748364", 214748364, "2147483648", clNavy},
    {"hexadecimal", 0, "$FF", 3, "", VK_RIGHT, "$FF", 255, nullptr, clNavy},
    {"hexadecimal bit pattern", 0, "$FFFFFFFF", 0, "", VK_LEFT, "$FFFFFFFF", -1, nullptr, clRed},
    {"shift release re-parses a valid text", 12, "0012", 4, "", VK_SHIFT, "0012", 12, nullptr, clNavy},
    {"text changed behind the edit's back", 1, "9", 1, "", VK_RIGHT, "9", 9, nullptr, clNavy},
};

TEST(LEditKeyRelease, ParsesRepairsAndColours)
{
    for (const KeyCase& c : kIntCases) RunKeyCase<TLEdit>(c, kIntError);
}

// A lone "-" leaves Value at 2.5 and brings no box; "-0.5" is negative, so the text turns red.
const KeyCase kFloatCases[] = {
    {"negative fraction is red", 0, "-0.", 3, "5", 0, "-0.5", -0.5, nullptr, clRed},
    {"bad letter is removed", 1.5, "1.5", 3, "z", 0, "1.5", 1.5, "1.5z", clNavy},
    {"lone minus keeps Value", 2.5, "", 0, "-", 0, "-", 2.5, nullptr, clNavy},
};

TEST(CEditKeyRelease, ParsesRepairsAndColours)
{
    for (const KeyCase& c : kFloatCases) RunKeyCase<TCEdit>(c, kFloatError);
}

TEST(CEditKeyRelease, CommasGoEvenWhenTheyAreTheDecimalSeparator)
{
    // DecimalSeparator is global, so it is restored right after the key and before any check,
    // leaving later tests untouched; even as the decimal separator the comma is dropped, reading
    // "1,5" as 15 while the text keeps it.
    const char saved = DecimalSeparator;
    DecimalSeparator = ',';
    TCEdit edit(nullptr);
    edit.SetText(std::string("1,5"));
    edit.UserKey(VK_END);
    DecimalSeparator = saved;
    EXPECT_EQ(edit.Value(), 15);
    EXPECT_EQ(edit.Text(), "1,5");
}

// An up-down groups thousands with the locale's separator; the integer edit beside
// it reads that text as the number it shows, with no box.
TEST(LEditKeyRelease, ReadsTheThousandsItsUpDownWroteInTheLocalesSeparator)
{
    // In de_DE the thousands separator is ".", so the up-down writes 1000 as "1.000"; without that
    // locale the test cannot show this and is skipped.
    GeneratedLocale german("de_DE", "UTF-8");
    if (!german.Made()) GTEST_SKIP() << "the locale de_DE.UTF-8 cannot be made here";
    ScriptedInteractionScope boxes;
    TLEdit edit(nullptr);
    TUpDown upDown(nullptr);
    upDown.SetThousands(true);
    upDown.SetMin(1);
    upDown.SetMax(1000);
    upDown.SetPosition(1000);
    upDown.SetAssociate(&edit);
    ASSERT_EQ(edit.Text(), "1.000");
    // Caret 5 is the end of "1.000".
    edit.SetSelStart(5);
    edit.UserKey(VK_END);
    EXPECT_EQ(edit.Value(), 1000);
    EXPECT_EQ(edit.Text(), "1.000");
    EXPECT_TRUE(boxes->Boxes().empty());
}

// What the form's handlers see, in the order they run.
class LEditHandlers : public ::testing::Test {
protected:
    LEditHandlers()
    {
        edit.OnKeyUp = [this](TObject*, Word&, TShiftState) { log.push_back("keyup " + std::to_string(edit.Value())); };
        edit.OnChange = [this](TObject*) { log.push_back("change " + edit.Text()); };
    }
    TLEdit edit{nullptr};
    std::vector<std::string> log;
};

TEST_F(LEditHandlers, KeyUpSeesThePreviousValueAndRunsBeforeTheRepair)
{
    ScriptedInteractionScope boxes;
    boxes->AnswerBox(IDOK);
    edit.UserType("4a");
    // Typing "4" changes the text, then key-up sees the starting Value 0; typing "a" gives "4a",
    // key-up sees 4, then the edit fails on "4a" and writes "4" back, the fifth entry. So OnKeyUp
    // runs before the edit parses the new text.
    EXPECT_EQ(log, (std::vector<std::string>{"change 4", "keyup 0", "change 4a", "keyup 4", "change 4"}));
    EXPECT_EQ(boxes->BoxTexts(), std::vector<std::string>{Quoted("4a", kIntError)});
}

TEST_F(LEditHandlers, TextThatKeyUpWritesIsWhatGetsParsed)
{
    // The edit parses the text OnKeyUp leaves, "-42", not the "1" typed, so Value is -42 and the
    // colour red.
    edit.OnKeyUp = [this](TObject*, Word&, TShiftState) { edit.SetText(std::string("-42")); };
    edit.UserType("1");
    EXPECT_EQ(edit.Value(), -42);
    EXPECT_EQ(edit.Font().Color(), clRed);
}

TEST(LEditSetText, SetsValueTextAndColour)
{
    const struct {
        std::int32_t value;
        const char* text;
        TColor color;
    } cases[] = {{-5, "-5", clRed}, {0, "0", clNavy}, {2147483647, "2147483647", clNavy}};
    for (const auto& c : cases) {
        TLEdit edit(nullptr);
        edit.SetText(c.value);
        EXPECT_EQ(edit.Value(), c.value);
        EXPECT_EQ(edit.Text(), c.text);
        EXPECT_EQ(edit.Font().Color(), c.color);
    }
}

TEST(LEditSetText, AlwaysRewritesTheText)
{
    TLEdit edit(nullptr);
    edit.SetText(12);
    edit.SetText(std::string("0012"));
    int changes = 0;
    edit.OnChange = [&](TObject*) { ++changes; };
    // Value is already 12 but the text reads "0012", so the numeric SetText writes "12" again and
    // raises one change.
    edit.SetText(12);
    EXPECT_EQ(edit.Text(), "12");
    EXPECT_EQ(changes, 1);
}

TEST(CEditSetText, WritesTheGeneralFloatFormat)
{
    TCEdit edit(nullptr);
    edit.SetText(-0.25);
    EXPECT_EQ(edit.Text(), FloatToStr(-0.25));
    EXPECT_EQ(edit.Value(), -0.25);
    EXPECT_EQ(edit.Font().Color(), clRed);
}

}  // namespace
