// Each command keeps its own switch set: leaving a command stores the panels'
// switches for it, choosing one loads its set.
#include "quib/tests/quib_fixture.h"

namespace {

using CommandSets = QuibForm;

// Add Files is command 0 and Extract command 6: leaving 0 with Recurse ticked stores "-r " there,
// and Extract's empty set unticks Recurse until 0 is chosen again.
TEST_F(CommandSets, LeavingACommandStoresItsChangedSwitches)
{
    Form().chRecurse->SetChecked(true);
    Form().raCommandExtract->SetChecked(true);
    EXPECT_EQ(SwitchSets[0], "-r ");
    EXPECT_TRUE(SwitchSetsModified);
    EXPECT_EQ(LastAlteredCommand, 0);
    EXPECT_EQ(PreviousCommand, 0);
    EXPECT_EQ(CurrentCommand, 6);
    EXPECT_FALSE(Form().chRecurse->Checked());

    Form().raCommandAddFile->SetChecked(true);
    EXPECT_TRUE(Form().chRecurse->Checked());
    EXPECT_EQ(LastAlteredCommand, 0);
}

// A round trip with no change leaves every set empty, nothing marked and LastAlteredCommand at -1.
TEST_F(CommandSets, MovingAwayAndBackUntouchedChangesNothing)
{
    Form().raCommandExtract->SetChecked(true);
    Form().raCommandAddFile->SetChecked(true);
    for (const AnsiString& set : SwitchSets) EXPECT_EQ(set, "");
    EXPECT_FALSE(SwitchSetsModified);
    EXPECT_EQ(LastAlteredCommand, -1);
}

// Loading the hand-written "-r -y " marks nothing, but leaving re-encodes it as "-y -r ", and
// because the text differs, set 6 counts as altered.
TEST_F(CommandSets, ASetNotInTheEncodersFormCountsAsChanged)
{
    SwitchSets[6] = "-r -y ";
    Form().raCommandExtract->SetChecked(true);
    EXPECT_FALSE(SwitchSetsModified);
    Form().raCommandAddFile->SetChecked(true);
    EXPECT_EQ(SwitchSets[6], "-y -r ");
    EXPECT_TRUE(SwitchSetsModified);
    EXPECT_EQ(LastAlteredCommand, 6);
}

TEST_F(CommandSets, ClearReachesTheSetAtTheNextCommandChange)
{
    Form().chRecurse->SetChecked(true);
    Form().raCommandExtract->SetChecked(true);
    Form().raCommandAddFile->SetChecked(true);
    // The mark is reset so that the true below can come only from the clear.
    SwitchSetsModified = false;
    Form().chSaveConfig->SetChecked(true);
    Form().chFullPath->SetChecked(true);

    // BitBtn1 unticks the panels but leaves set 0 holding "-r " until the next command change
    // stores the cleared panels.
    Form().BitBtn1->UserClick();
    EXPECT_FALSE(Form().chRecurse->Checked());
    EXPECT_FALSE(Form().chSaveConfig->Checked());
    EXPECT_FALSE(Form().chFullPath->Checked());
    EXPECT_EQ(SwitchSets[0], "-r ");

    Form().raCommandExtract->SetChecked(true);
    EXPECT_EQ(SwitchSets[0], "");
    EXPECT_TRUE(SwitchSetsModified);
}

TEST_F(CommandSets, ClearUnticksTheSixTogglesOfTheConfigPage)
{
    const std::initializer_list<TCheckBox* TFormMain::*> toggles = {
        &TFormMain::chInteractive,   &TFormMain::chHideMarked, &TFormMain::chANSIComment,
        &TFormMain::chStandardError, &TFormMain::chFullPath,   &TFormMain::chSaveConfig,
    };
    // Clear unticks these six toggles of the Config page, chSaveConfig and chFullPath among them.
    for (TCheckBox* TFormMain::*toggle : toggles) (Form().*toggle)->SetChecked(true);
    Form().BitBtn1->UserClick();
    for (TCheckBox* TFormMain::*toggle : toggles) EXPECT_FALSE((Form().*toggle)->Checked()) << (Form().*toggle)->Name();
}

TEST_F(CommandSets, ClearAllEmptiesEverySetAndMarksNothing)
{
    SwitchSets[3] = "-y ";
    SwitchSets[19] = "-r ";
    Form().chYes->SetChecked(true);
    // BitBtn2 empties every set, index 19 included, unticks the panels and resets both the mark
    // and LastAlteredCommand.
    Form().BitBtn2->UserClick();
    for (const AnsiString& set : SwitchSets) EXPECT_EQ(set, "");
    EXPECT_FALSE(Form().chYes->Checked());
    EXPECT_FALSE(SwitchSetsModified);
    EXPECT_EQ(LastAlteredCommand, -1);
}

}  // namespace
