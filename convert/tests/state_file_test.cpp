// The state file written at close and read at the next start, and the Options
// menu it keeps.
#include <gtest/gtest.h>

#include "convert/tests/convert_fixture.h"

namespace {

using StateFile = ConvertForm;

TEST_F(StateFile, TheOptionsTheReArjFolderAndTheBoundsComeBackAtTheNextStart)
{
    // The mixed-case name checks that the folder comes back exactly as it was typed.
    const std::filesystem::path folder = ProgramDirectory() / "Mixed Case";
    std::filesystem::create_directory(folder);
    // An empty ReArj.CFG gives edPath a folder that holds REARJ's configuration.
    WriteFile(folder / "ReArj.CFG", "");
    // One click flips each option, and the checks below expect each one flipped after the restart.
    for (TMenuItem* item : {Form().AutoSave, Form().AutoLoad, Form().AutoReArj, Form().ShowHints, Form().ViewOutput})
        item->UserClick();
    Form().edPath->SetText(folder.string());
    // A negative left edge must also survive the trip through the state file.
    Form().SetBounds(-5, 7, 700, 520);
    // Close writes the state file, and the fresh form reads it back.
    Form().Close();
    FreeMainForm();
    InitialiseMainUnit();
    CreateMainForm();

    EXPECT_FALSE(Form().AutoSave->Checked());
    EXPECT_TRUE(Form().AutoLoad->Checked());
    EXPECT_FALSE(Form().AutoReArj->Checked());
    EXPECT_FALSE(Form().ShowHints->Checked());
    // Unlike a click during the session, the unticked option read at start also turns the hints
    // off.
    EXPECT_FALSE(Form().ShowHint());
    EXPECT_TRUE(Form().ViewOutput->Checked());
    EXPECT_EQ(Form().edPath->Text(), folder.string());
    EXPECT_EQ(Form().Left(), -5);
    EXPECT_EQ(Form().Top(), 7);
    EXPECT_EQ(Form().Width(), 700);
    EXPECT_EQ(Form().Height(), 520);
}

TEST_F(StateFile, ShowHintsFlipsItsCheckMarkAndLeavesTheHintsUntilTheNextStart)
{
    Form().ShowHints->UserClick();
    EXPECT_FALSE(Form().ShowHints->Checked());
    EXPECT_TRUE(Form().ShowHint());
}

TEST_F(StateFile, ACommentedOutSettingStillCounts)
{
    // The line starting with ";" is still read as AutoSave=No.
    WriteState("; AutoSave=No\n");
    Form().LoadConvert();
    EXPECT_FALSE(Form().AutoSave->Checked());
}

TEST_F(StateFile, AMissingStateFileKeepsTheFormsOptions)
{
    std::filesystem::remove(ProgramDirectory() / "Convert.CFG");
    // LoadConvert gives 1 for a missing file, and the form's own starting options stay.
    EXPECT_EQ(Form().LoadConvert(), 1);
    EXPECT_TRUE(Form().AutoSave->Checked());
    EXPECT_FALSE(Form().AutoLoad->Checked());
}

}  // namespace
