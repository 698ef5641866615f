// The shared actions of key tables on a target with members.
#include "common/keyvalue/key_rules.h"

#include <gtest/gtest.h>

#include <array>

#include "common/keyvalue/key_table.h"

namespace {

struct Mark {
    bool checked = false;
    bool Checked() const { return checked; }
    void SetChecked(bool v) { checked = v; }
};

struct Window {
    Mark* autoSave;
    int left = 0;
    int Left() const { return left; }
    void SetLeft(int v) { left = v; }
};

// AutoSave names the pointer member autoSave for both of its actions; FormLeft names the getter
// Left and the setter SetLeft.
constexpr std::array<keyvalue::KeyRule<Window>, 2> kWindowKeys{{
    {"AutoSave", keyvalue::CheckText<&Window::autoSave>, keyvalue::CheckWhenYes<&Window::autoSave>},
    {"FormLeft", keyvalue::NumberText<&Window::Left>, keyvalue::SetNumber<&Window::SetLeft>},
}};

TEST(KeyRules, WriteAndReadCheckMarksAndNumbersThroughTheMembers)
{
    Mark mark{true};
    Window window{&mark, -12};
    // The check mark starts set and left starts at -12, so the rows write Yes and -12 in table
    // order.
    EXPECT_EQ(keyvalue::SettingLines<Window>(kWindowKeys, window), "AutoSave=Yes\nFormLeft=-12\n");

    // 'no' upper-cases to NO, which holds no YES, so the mark is cleared; each line is tested
    // against both rows.
    keyvalue::ApplySetting<Window>(kWindowKeys, window, *keyvalue::SplitSetting("AutoSave=no\n"));
    keyvalue::ApplySetting<Window>(kWindowKeys, window, *keyvalue::SplitSetting("FormLeft=40\n"));
    EXPECT_FALSE(mark.checked);
    EXPECT_EQ(window.left, 40);
}

}  // namespace
