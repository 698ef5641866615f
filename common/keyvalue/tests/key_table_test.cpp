// One key table written and read over whole files, from fixtures.
#include "common/keyvalue/key_table.h"

#include <gtest/gtest.h>

#include <array>

#include "vcl/sysutils_exceptions.h"

namespace {

struct Layout {
    bool autoSave = false;
    int left = 0, top = 0, width = 0;
    std::string path, pathAsWritten;
    int settings = 0;
};

using Rule = keyvalue::KeyRule<Layout>;
// FormTop, FormWidth and the empty key have no writer, so they are read only. The empty key is
// held by every key, so its row counts each setting line.
constexpr std::array<Rule, 6> kLayoutKeys{{
    {"AutoSave", [](const Layout& l) { return keyvalue::YesNo(l.autoSave); },
     [](Layout& l, const keyvalue::Setting& s) { l.autoSave = keyvalue::IsYes(s.value); }},
    {"FormLeft", [](const Layout& l) { return std::to_string(l.left); },
     [](Layout& l, const keyvalue::Setting& s) { l.left = keyvalue::ToInteger(s.value); }},
    {"FormTop", nullptr, [](Layout& l, const keyvalue::Setting& s) { l.top = keyvalue::ToInteger(s.value); }},
    {"FormWidth", nullptr, [](Layout& l, const keyvalue::Setting& s) { l.width = keyvalue::ToInteger(s.value); }},
    {"Path", [](const Layout& l) { return l.pathAsWritten; },
     [](Layout& l, const keyvalue::Setting& s) { l.path = s.value, l.pathAsWritten = s.written; }},
    {"", nullptr, [](Layout& l, const keyvalue::Setting&) { ++l.settings; }},
}};

std::string Fixture(const char* name)
{
    return std::string(KEYVALUE_FIXTURES) + "/" + name;
}

TEST(ReadSettings, EveryNameTheKeyHoldsActsAndALaterLineOverrides)
{
    Layout layout;
    // 0 is the result of a clean close.
    EXPECT_EQ(keyvalue::ReadSettings<Layout>(Fixture("crlf.cfg"), kLayoutKeys, layout), 0);
    // The commented-out "; AutoSave=No" line still holds the key name.
    EXPECT_FALSE(layout.autoSave);
    EXPECT_EQ(layout.left, 12);
    EXPECT_EQ(layout.top, -7);
    EXPECT_EQ(layout.path, "C:\\JAR");
    // value is upper-cased, while written keeps the file's case.
    EXPECT_EQ(layout.pathAsWritten, "c:\\jar");
    // The empty-key row ran once for each of the file's five lines with an '='.
    EXPECT_EQ(layout.settings, 5);
}

TEST(ReadSettings, ANumberThatIsNoIntegerEndsTheReadingAtItsLine)
{
    Layout layout;
    // ToInteger throws EConvertError out of ReadSettings. Lines before the bad number have acted
    // (left is 5), and none after it have (width stays 0).
    EXPECT_THROW(keyvalue::ReadSettings<Layout>(Fixture("bad_number.cfg"), kLayoutKeys, layout), EConvertError);
    EXPECT_EQ(layout.left, 5);
    EXPECT_EQ(layout.width, 0);
}

TEST(ReadSettings, AMissingFileChangesNothing)
{
    Layout layout;
    // A missing file gives no result at all, and no rule runs, not even the empty-key row.
    EXPECT_FALSE(keyvalue::ReadSettings<Layout>(Fixture("missing.cfg"), kLayoutKeys, layout));
    EXPECT_EQ(layout.settings, 0);
}

TEST(SettingLines, TheWrittenRulesInTableOrderWithTheirKeysAsGiven)
{
    const Layout layout{true, -3, 0, 0, "", "/home/Me", 0};
    // Only rows with a writer appear. Path writes pathAsWritten, so the empty path field is not
    // used.
    EXPECT_EQ(keyvalue::SettingLines<Layout>(kLayoutKeys, layout), "AutoSave=Yes\nFormLeft=-3\nPath=/home/Me\n");
}

}  // namespace
