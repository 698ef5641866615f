// The window's controls kept consistent: switch-on boxes, panel exits, the
// backup, convert and log groups, the choosers and the widths on resizing.
#include <gtest/gtest.h>

#include "convert/tests/convert_fixture.h"

namespace {

using Interlocks = ConvertForm;

// A check box, the edit it switches and the panel holding both. The panel's name labels failures.
struct SwitchedEdit {
    TCheckBox* TFormMain::*box;
    TEdit* TFormMain::*edit;
    TPanel* TFormMain::*panel;
};

constexpr SwitchedEdit kSwitchedEdits[] = {
    {&TFormMain::chWork, &TFormMain::edWork, &TFormMain::paWork},
    {&TFormMain::chExclude, &TFormMain::edExclude, &TFormMain::paExclude},
    {&TFormMain::chPre, &TFormMain::edPre, &TFormMain::paPre},
    {&TFormMain::chPost, &TFormMain::edPost, &TFormMain::paPost},
};

// Each box is toggled on and then off again. Text typed while the box is on must be cleared when
// it goes off.
TEST_F(Interlocks, ABoxSwitchesItsEditOnInWhiteAndOffClearedInSilver)
{
    for (const SwitchedEdit& s : kSwitchedEdits) {
        TEdit& edit = *(Form().*s.edit);
        EXPECT_FALSE(edit.Enabled());
        EXPECT_EQ(edit.Color(), clSilver);
        (Form().*s.box)->UserClick();
        EXPECT_TRUE(edit.Enabled());
        EXPECT_EQ(edit.Color(), clWhite);
        edit.SetText("typed");
        (Form().*s.box)->UserClick();
        EXPECT_FALSE(edit.Enabled());
        EXPECT_EQ(edit.Color(), clSilver);
        EXPECT_EQ(edit.Text(), "");
    }
}

TEST_F(Interlocks, LeavingAPanelWithOnlyBlanksUnticksItsBox)
{
    // The Basic tab is made active and the form is shown, so that focus changes reach the panels'
    // exit handling.
    Form().PageControl->SetActivePage(Form().TabSheet1);
    Form().ShowForm();
    for (const SwitchedEdit& s : kSwitchedEdits) {
        (Form().*s.box)->UserClick();
        (Form().*s.edit)->UserFocus();
        (Form().*s.edit)->UserType("   ");
        // Moving focus to chConvert, outside the panel, makes the panel exit. Three blanks count
        // as empty, so the box unticks and the edit is cleared.
        Form().chConvert->UserFocus();
        EXPECT_FALSE((Form().*s.box)->Checked()) << (Form().*s.panel)->Name();
        EXPECT_EQ((Form().*s.edit)->Text(), "");
    }
}

TEST_F(Interlocks, LeavingAPanelWithTextKeepsItsBox)
{
    Form().PageControl->SetActivePage(Form().TabSheet1);
    Form().ShowForm();
    Form().chExclude->UserClick();
    Form().edExclude->UserFocus();
    Form().edExclude->UserType("*.bak");
    Form().chConvert->UserFocus();
    // Text that is not blank keeps the box ticked after the exit.
    EXPECT_TRUE(Form().chExclude->Checked());
}

TEST_F(Interlocks, BackupTicksDefaultAndUntickingDefaultOpensTheExtension)
{
    Form().chBackup->UserClick();
    // Ticking Backup enables and ticks Default, which keeps the extension edit off.
    EXPECT_TRUE(Form().chBackupDefault->Enabled() && Form().chBackupDefault->Checked());
    EXPECT_FALSE(Form().edBackup->Enabled());

    Form().chBackupDefault->UserClick();
    EXPECT_TRUE(Form().edBackup->Enabled());
    EXPECT_EQ(Form().edBackup->Color(), clWhite);

    Form().edBackup->SetText("OLD");
    // Unticking Backup clears the typed extension and leaves Default unticked and disabled.
    Form().chBackup->UserClick();
    EXPECT_FALSE(Form().chBackupDefault->Enabled() || Form().chBackupDefault->Checked());
    EXPECT_FALSE(Form().edBackup->Enabled());
    EXPECT_EQ(Form().edBackup->Text(), "");
}

TEST_F(Interlocks, UntickingConvertAfterAllUnticksAndDisablesEveryFormat)
{
    // Ticking Convert enables All and None, and All then ticks every box in FormatBoxes.
    Form().chConvert->UserClick();
    EXPECT_TRUE(Form().biAll->Enabled() && Form().biNone->Enabled());
    Form().biAll->UserClick();
    for (TCheckBox* TFormMain::*box : FormatBoxes) EXPECT_TRUE((Form().*box)->Checked());

    // Unticking Convert undoes All: every format box ends up unticked and disabled.
    Form().chConvert->UserClick();
    for (TCheckBox* TFormMain::*box : FormatBoxes) {
        EXPECT_FALSE((Form().*box)->Checked());
        EXPECT_FALSE((Form().*box)->Enabled());
    }
    EXPECT_FALSE(Form().biAll->Enabled());
}

TEST_F(Interlocks, LoggingOnSelectsAppendAndOffLeavesNeitherMode)
{
    // Switching logging on picks Append, not the Overwrite that the form resource set.
    Form().chLog->UserClick();
    EXPECT_TRUE(Form().raLogAppend->Checked());
    EXPECT_FALSE(Form().raLogOverwrite->Checked());
    EXPECT_TRUE(Form().raLogOverwrite->Enabled() && Form().edLog->Enabled());
    EXPECT_EQ(Form().edLog->Color(), clWhite);

    Form().edLog->SetText("conv.log");
    Form().riLog->SetText("shown");
    // Switching logging off clears the log name and the shown log, and leaves neither mode
    // checked.
    Form().chLog->UserClick();
    EXPECT_FALSE(Form().raLogAppend->Checked() || Form().raLogOverwrite->Checked());
    EXPECT_FALSE(Form().raLogAppend->Enabled());
    EXPECT_EQ(Form().edLog->Text(), "");
    EXPECT_EQ(Form().riLog->Text(), "");
}

TEST_F(Interlocks, EnterInTheLogNameShowsTheLogAndOtherKeysType)
{
    WriteFile(ReArjDirectory() / "conv.log", "converted\n");
    Form().PageControl->SetActivePage(Form().TabSheet2);
    Form().ShowForm();
    Form().chLog->UserClick();
    Form().edLog->UserFocus();
    Form().edLog->UserType("conv.log");
    // Enter loads the named log from the REARJ folder into riLog. It is not typed into the edit,
    // which keeps its text.
    Form().edLog->UserKey(VK_RETURN, '\r');

    EXPECT_EQ(Form().edLog->Text(), "conv.log");
    EXPECT_EQ(Form().riLog->Text(), "converted\n");
}

TEST_F(Interlocks, CancelledChoosersKeepTheirEditsButTheWorkFolderEmpties)
{
    Form().chWork->UserClick();
    Form().edWork->SetText("/tmp");
    Form().edArchive->SetText("small.ZIP");
    Form().chLog->UserClick();
    Form().edLog->SetText("conv.log");
    WriteFile(ReArjDirectory() / "conv.log", "converted\n");
    // Three cancels are queued, one for each double click below, and they are used in order.
    for (int dialog = 0; dialog < 3; ++dialog) Script->CancelFileDialog();
    Form().edWork->UserDblClick();
    Form().edArchive->UserDblClick();
    Form().edLog->UserDblClick();

    // A cancelled folder chooser empties edWork but leaves chWork ticked, while the archive and
    // log choosers keep their text.
    EXPECT_EQ(Form().edWork->Text(), "");
    EXPECT_TRUE(Form().chWork->Checked());
    EXPECT_EQ(Form().edArchive->Text(), "small.ZIP");
    EXPECT_EQ(Form().edLog->Text(), "conv.log");
    EXPECT_EQ(Form().riLog->Text(), "converted\n");
    // The second dialog is the archive chooser. Its filter gives each extension twice, as
    // description and mask, and lists no RAR, UC2 or YAC.
    EXPECT_EQ(Script->FileDialogs()[1].filter,
              "*.ARC|*.ARC|*.ARJ|*.ARJ|*.DWC|*.DWC|*.HYP|*.HYP|*.J|*.J|*.LZH|*.LZH|*.LZS|*.LZS|*.PAK|*.PAK|"
              "*.ZIP|*.ZIP|*.ZOO|*.ZOO");
    // The default extension and the file name come from the archive name already in the edit.
    EXPECT_EQ(Script->FileDialogs()[1].defaultExt, "ZIP");
    EXPECT_EQ(Script->FileDialogs()[1].fileName, "small.ZIP");
}

TEST_F(Interlocks, ThePathChooserTakesTheFolderOfTheChosenProgram)
{
    // Choosing the program sets edPath to the program's folder, not to its full path.
    Script->AcceptFile("/opt/rearj/ReArj.EXE");
    Form().edPath->UserDblClick();
    EXPECT_EQ(Form().edPath->Text(), "/opt/rearj");
    EXPECT_EQ(Script->FileDialogs()[0].filter, "ReArj.EXE|REARJ.EXE");

    // In the root the folder's name is empty, and the edit keeps its text.
    Script->AcceptFile("/ReArj.EXE");
    Form().edPath->UserDblClick();
    EXPECT_EQ(Form().edPath->Text(), "/opt/rearj");
}

TEST_F(Interlocks, ACommandPathChooserWritesTheChosenProgram)
{
    Script->AcceptFile("/opt/tools/ZIP.EXE");
    Form().edTargetAddPath->UserDblClick();
    // A command path edit takes the chosen program's full path.
    EXPECT_EQ(Form().edTargetAddPath->Text(), "/opt/tools/ZIP.EXE");
    EXPECT_EQ(Script->FileDialogs()[0].filter, "Executables|*.EXE");
    EXPECT_EQ(Script->FileDialogs()[0].defaultExt, "EXE");
}

TEST_F(Interlocks, WidthsFollowTheWindow)
{
    // Widening the window to 900 runs the resize handling. Each width is then compared with its
    // container minus the margin shown.
    Form().SetWidth(900);
    const TFormMain& f = Form();
    EXPECT_EQ(f.edLog->Width(), f.paLog->Width() - f.edLog->Left() - 8);
    EXPECT_EQ(f.grSource->Width(), f.taConfig->Width() / 2);
    EXPECT_EQ(f.edSourceExtractSwitch->Width(), f.grSource->Width() - 16);
    EXPECT_EQ(f.edTargetAddPath->Width(), f.grTarget->Width() - 16);
    EXPECT_EQ(f.edWork->Width(), f.paWork->Width() - 32);
    EXPECT_EQ(f.edPath->Width(), f.grPath->Width() - 16);
    EXPECT_EQ(f.edBackup->Width(), f.paBackup->Width() - 48);
}

}  // namespace
