// The split of a setting line and the value forms.
#include "common/keyvalue/key_value.h"

#include <gtest/gtest.h>

#include "vcl/sysutils_exceptions.h"
#include "vcl/testing/case_names.h"

namespace {

struct SplitCase {
    const char* name;
    const char* line;
    const char* key;
    const char* value;
    const char* written;
};

// Prints the case by its name, so failure output names the row.
void PrintTo(const SplitCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

// The key keeps its '; ' prefix and the blank before '=', since only the value is trimmed. The
// trim also drops the CR, the tab and the control character around a value, and AnsiUpperCase
// raises the accented letter too.
constexpr SplitCase kSplits[] = {
    {"Plain", "AutoSave=Yes\n", "AUTOSAVE", "YES", "Yes"},
    {"CommentedOut", "; AutoSave=No\n", "; AUTOSAVE", "NO", "No"},
    {"BlanksAroundTheEquals", "FormLeft = 12 \n", "FORMLEFT ", "12", "12"},
    {"EqualsInTheValue", "Exclude=a=b\n", "EXCLUDE", "A=B", "a=b"},
    {"CrLf", "Path=c:\\jar\r\n", "PATH", "C:\\JAR", "c:\\jar"},
    {"ControlCharactersAndAccents", "Archive=\tcafé.zip\x01\n", "ARCHIVE", "CAFÉ.ZIP", "café.zip"},
    {"EmptyValue", "LogConvert=\n", "LOGCONVERT", "", ""},
    {"EmptyKeyWithoutBreak", "=value", "", "VALUE", "value"},
};

class SplitSettingTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitSettingTest, UpperCasesSplitsAtTheFirstEqualsAndTrimsOnlyTheValue)
{
    const SplitCase& c = GetParam();
    const auto setting = keyvalue::SplitSetting(c.line);
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->key, c.key);
    EXPECT_EQ(setting->value, c.value);
    EXPECT_EQ(setting->written, c.written);
}

// PrintToStringParamName prints each row through PrintTo, so the case names become the test names.
INSTANTIATE_TEST_SUITE_P(Lines, SplitSettingTest, ::testing::ValuesIn(kSplits),
                         ::testing::PrintToStringParamName());

TEST(SplitSetting, LinesWithoutEqualsAreNoSettings)
{
    // A ruler line, an empty line, no characters at all, and a key and value without '=' all give
    // nothing.
    for (const char* line : {"; ----- Convert Layout -----\n", "\n", "", "AutoSave Yes\n"})
        EXPECT_FALSE(keyvalue::SplitSetting(line)) << line;
}

TEST(SplitSetting, AKeyHoldsANameAnywhereInsideIt)
{
    // The key is XFORMLEFTX, which holds FORMLEFT but not FORMTOP.
    const auto setting = keyvalue::SplitSetting("XFormLeftX=1\n");
    EXPECT_TRUE(keyvalue::KeyHolds(*setting, "FORMLEFT"));
    EXPECT_FALSE(keyvalue::KeyHolds(*setting, "FORMTOP"));
}

struct BooleanCase {
    const char* line;
    bool yes;
};

// Eyes holds YES once upper-cased, and so does the row with more text after it; True and an empty
// value do not.
constexpr BooleanCase kBooleans[] = {
    {"AutoSave=yes\n", true}, {"AutoSave=Eyes\n", true},  {"AutoSave=YES please\n", true},
    {"AutoSave=True\n", false}, {"AutoSave=No\n", false}, {"AutoSave=\n", false},
};

TEST(IsYes, TrueWhenTheUpperCasedValueContainsYes)
{
    for (const BooleanCase& c : kBooleans)
        EXPECT_EQ(keyvalue::IsYes(keyvalue::SplitSetting(c.line)->value), c.yes) << c.line;
}

TEST(ToInteger, ASignedDecimalOrTheConversionError)
{
    EXPECT_EQ(keyvalue::ToInteger("-12"), -12);
    try {
        keyvalue::ToInteger("ABC");
        FAIL() << "no conversion error";
    } catch (const EConvertError& e) {
        // The message quotes the text it could not convert.
        EXPECT_EQ(e.Message(), "'ABC' is not a valid integer value");
    }
}

TEST(SettingLines, KeyEqualsValueAndALineBreak)
{
    // An empty value still gives the '=' and the line break.
    EXPECT_EQ(keyvalue::SettingLine("PathToRearj", ""), "PathToRearj=\n");
    EXPECT_EQ(keyvalue::YesNoLine("AutoSave", true), "AutoSave=Yes\n");
    EXPECT_EQ(keyvalue::YesNoLine("AutoLoad", false), "AutoLoad=No\n");
    EXPECT_EQ(keyvalue::NumberLine("FormLeft", -4), "FormLeft=-4\n");
}

}  // namespace
