// EXPLORER.EXE and NOTEPAD hand the folder or file to the desktop's opener.
#include <cstdlib>

#include "tools/tests/tool_folder.h"

namespace {

class OpenerTest : public ToolFolder {
protected:
    void SetUp() override {
        ToolFolder::SetUp();
        // The fake opener appends each argument it gets to opened.args in the test folder, one per
        // line, so the test can read back exactly what was passed.
        WriteScript("bin/xdg-open", "printf '%s\\n' \"$@\" >> opened.args");
    }
    Environment Desktop() const {
        // DISPLAY marks a desktop. bin comes before the inherited PATH, so the script above is
        // found before any installed xdg-open.
        return {{"DISPLAY", ":99"}, {"PATH", Path("bin").string() + ":" + std::getenv("PATH")}};
    }
};

TEST_F(OpenerTest, ExplorerOpensTheCurrentFolder) {
    EXPECT_EQ(Run("EXPLORER.EXE", {}, Desktop()).code, 0);

    // The expected line is the folder's canonical path plus the newline the script adds.
    EXPECT_EQ(ReadFile("opened.args"), std::filesystem::canonical(folder()).string() + "\n");
}

TEST_F(OpenerTest, NotepadOpensTheFileItIsGiven) {
    EXPECT_EQ(Run("NOTEPAD", {"my a&b.txt"}, Desktop()).code, 0);

    // The space and the & must arrive inside one unchanged argument.
    EXPECT_EQ(ReadFile("opened.args"), "my a&b.txt\n");
}

TEST_F(OpenerTest, WithoutADesktopBothDoNothingAndSucceed) {
    // Same PATH, no DISPLAY: RunChild unsets DISPLAY, so the tools see no desktop.
    const Environment noDisplay = {{"PATH", Path("bin").string() + ":" + std::getenv("PATH")}};

    EXPECT_EQ(Run("EXPLORER.EXE", {}, noDisplay).code, 0);
    EXPECT_EQ(Run("NOTEPAD", {"a.txt"}, noDisplay).code, 0);
    // The fake opener never ran.
    EXPECT_FALSE(Exists("opened.args"));
}

}  // namespace
