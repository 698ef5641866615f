// Setup files written from the window and read back into it, and the File menu.
#include <gtest/gtest.h>

#include "common/keyvalue/tests/failing_folders.h"
#include "convert/tests/convert_fixture.h"
#include "vcl/testing/case_names.h"

namespace {

class SetupFile : public ConvertForm {
protected:
    std::string SetupPath(const char* name = "mine.CCF") const { return (ProgramDirectory() / name).string(); }
    // A fresh start whose setup is then read from the file.
    void Restart()
    {
        // The old form is freed before the unit is initialised again, so the new form starts from
        // the same state a fresh start has.
        FreeMainForm();
        InitialiseMainUnit();
        CreateMainForm();
    }
    // Several clicks flip a box from its starting state, so calling this twice on one form would
    // undo them; edExternal is set here although a load never reads it back.
    void FillEveryKindOfSetting() const
    {
        Form().edArchive->SetText("/tmp/Conv/Small.ZIP");
        Form().chDelete->UserClick();
        Form().chNoError->UserClick();
        Form().chSimulate->UserClick();
        Form().edExternal->SetText("scan -q");
        Form().chWork->UserClick();
        Form().edWork->SetText("/tmp/Work");
        Form().chExclude->UserClick();
        Form().edExclude->SetText("*.Bak  *.Old");
        Form().chConvert->UserClick();
        Form().chConvertJAR->UserClick();
        Form().chConvertZIP->UserClick();
        Form().chBackup->UserClick();
        Form().chBackupDefault->UserClick();
        Form().edBackup->SetText("old");
        Form().chPre->UserClick();
        Form().edPre->SetText("echo Pre");
        Form().chLog->UserClick();
        Form().edLog->SetText("conv.log");
    }
};

TEST_F(SetupFile, IsWrittenLineByLineAndNamesTheWindowCaption)
{
    FillEveryKindOfSetting();
    // SaveConfig returns 0 on success, and the whole file must match the fixture text line by
    // line.
    EXPECT_EQ(Form().SaveConfig(SetupPath()), 0);

    EXPECT_EQ(ReadFile(SetupPath()), Fixture("setup_written.ccf"));
    EXPECT_EQ(Form().Caption(), "Convert [" + SetupPath() + "]");
    EXPECT_EQ(ConfigFileName, SetupPath());
}

TEST_F(SetupFile, ReadsBackIntoTheControlsWithTheirInterlocks)
{
    FillEveryKindOfSetting();
    // A log name without a folder is read from ReArjDirectory, so this file is what riLog must
    // show after the load.
    WriteFile(ReArjDirectory() / "conv.log", "converted\n");
    Form().SaveConfig(SetupPath());
    Restart();
    EXPECT_EQ(Form().LoadConfig(SetupPath()), 0);

    const TFormMain& f = Form();
    EXPECT_EQ(f.edArchive->Text(), "/tmp/Conv/Small.ZIP");
    EXPECT_EQ(f.grSource->Caption(), "Source (ZIP)");
    EXPECT_TRUE(f.chDelete->Checked() && f.chNoError->Checked() && f.chSimulate->Checked());
    EXPECT_FALSE(f.chQuery->Checked());
    // The external command comes back empty even though it was typed before the save.
    EXPECT_EQ(f.edExternal->Text(), "");
    EXPECT_TRUE(f.chWork->Checked());
    EXPECT_EQ(f.edWork->Text(), "/tmp/Work");
    // The work box turns white here because chWork was read back ticked.
    EXPECT_EQ(f.edWork->Color(), clWhite);
    EXPECT_EQ(f.edExclude->Text(), "*.Bak  *.Old");
    EXPECT_TRUE(f.chConvert->Checked() && f.chConvertJAR->Checked() && f.chConvertZIP->Checked());
    EXPECT_TRUE(f.chConvertARC->Enabled());
    EXPECT_TRUE(f.chBackup->Checked());
    EXPECT_FALSE(f.chBackupDefault->Checked());
    // The extension was typed as "old" and comes back as "OLD".
    EXPECT_EQ(f.edBackup->Text(), "OLD");
    EXPECT_TRUE(f.chPre->Checked());
    EXPECT_FALSE(f.chPost->Checked());
    EXPECT_TRUE(f.chLog->Checked() && f.raLogAppend->Checked());
    EXPECT_EQ(f.edLog->Text(), "conv.log");
    EXPECT_EQ(f.riLog->Text(), "converted\n");
    EXPECT_EQ(f.Caption(), "Convert [" + SetupPath() + "]");
}

// A file's text in lines and a check that runs on the form once that file is loaded.
struct ReadCase {
    const char* what;
    const char* lines;
    std::function<void(const TFormMain&)> check;
};

// Lets PrintToStringParamName turn each case's description into its test name.
void PrintTo(const ReadCase& c, std::ostream* os) { testing_support::PrintName(c.what, os); }

// Each case loads only its own lines into a fresh form, so every key it leaves out keeps the
// form's starting value.
const ReadCase kReadCases[] = {
    {"bak in lower case is the default extension", "BackupExtension=bak\n",
     [](const TFormMain& f) {
         EXPECT_TRUE(f.chBackup->Checked() && f.chBackupDefault->Checked());
         EXPECT_EQ(f.edBackup->Text(), "");
     }},
    {"an empty backup extension unticks the backup", "BackupExtension=\n",
     [](const TFormMain& f) { EXPECT_FALSE(f.chBackup->Checked() || f.chBackupDefault->Checked()); }},
    {"report error No ticks the no-error box", "ReportError=No\n",
     [](const TFormMain& f) { EXPECT_TRUE(f.chNoError->Checked()); }},
    {"default log shows REARJ's own log", "LogConvert=Default\n",
     [](const TFormMain& f) {
         EXPECT_TRUE(f.chLog->Checked());
         EXPECT_EQ(f.edLog->Text(), "");
         EXPECT_EQ(f.riLog->Text(), "from rearj\n");
     }},
    {"format boxes without yes untick Convert", "ConvertZIP=No\nConvertARJ=maybe\n",
     [](const TFormMain& f) {
         EXPECT_FALSE(f.chConvert->Checked());
         EXPECT_FALSE(f.chConvertZIP->Enabled());
     }},
    {"a blank work directory unticks the box", "WorkDirectory=   \n",
     [](const TFormMain& f) { EXPECT_FALSE(f.chWork->Checked()); }},
    {"the external command is not read", "ExternalCommand=scan\n",
     [](const TFormMain& f) { EXPECT_EQ(f.edExternal->Text(), ""); }},
};

class SetupLines : public SetupFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SetupLines, SetTheirControls)
{
    // Only the default-log case reads this file.
    WriteFile(ReArjDirectory() / "ReArj.LOG", "from rearj\n");
    WriteFile(SetupPath(), GetParam().lines);
    // The return value is not checked here, because each case judges only the controls.
    Form().LoadConfig(SetupPath());
    GetParam().check(Form());
}

INSTANTIATE_TEST_SUITE_P(Keys, SetupLines, ::testing::ValuesIn(kReadCases),
                         ::testing::PrintToStringParamName());

TEST_F(SetupFile, DefaultLogAndEmptyLogAreWrittenAsTheirKeysSay)
{
    // Ticking the log with no name writes "DEFAULT", although a load also accepts "Default"; the
    // second click unticks it and writes the key with an empty value.
    Form().chLog->UserClick();
    Form().SaveConfig(SetupPath());
    EXPECT_NE(ReadFile(SetupPath()).find("\nLogConvert=DEFAULT"), std::string::npos);

    Form().chLog->UserClick();
    Form().SaveConfig(SetupPath());
    EXPECT_NE(ReadFile(SetupPath()).find("\nLogConvert="), std::string::npos);
}

TEST_F(SetupFile, AnEmptyLogValueUnticksTheLogAndClearsTheView)
{
    // The controls are filled before the load so the test can see the load clear them.
    Form().chLog->UserClick();
    Form().edLog->SetText("conv.log");
    Form().riLog->SetText("shown");
    WriteFile(SetupPath(), "LogConvert=\n");
    Form().LoadConfig(SetupPath());

    EXPECT_FALSE(Form().chLog->Checked());
    EXPECT_EQ(Form().edLog->Text(), "");
    EXPECT_EQ(Form().riLog->Text(), "");
}

TEST_F(SetupFile, AnArchiveOfAnotherFormatStoresTheSourceGroupFirst)
{
    // The ZIP source commands are edited before the load, and loading an ARJ archive must first
    // store that edit into ZIP's slot in SwitchTable and then show ARJ's commands.
    Form().edArchive->SetText("small.ZIP");
    Form().edSourceAddSwitch->SetText("-9 -r \"%s\"");
    WriteFile(SetupPath(), "Archive=other.ARJ\n");
    Form().LoadConfig(SetupPath());

    EXPECT_EQ(SwitchTable[FormatIndex("ZIP")].AddSwitch, "-9 -r \"%s\"");
    EXPECT_EQ(Form().grSource->Caption(), "Source (ARJ)");
    EXPECT_EQ(Form().edSourceAddPath->Text(), "arj");
}

TEST_F(SetupFile, AMissingFileChangesNothing)
{
    // Both a missing file to read and a folder that does not exist for the save give -1, and the
    // caption and ConfigFileName stay unchanged.
    EXPECT_EQ(Form().LoadConfig(SetupPath("missing.CCF")), -1);
    EXPECT_EQ(Form().SaveConfig((ProgramDirectory() / "no" / "x.CCF").string()), -1);
    EXPECT_EQ(Form().Caption(), "Convert");
    EXPECT_EQ(ConfigFileName, "");
}

TEST_F(SetupFile, SaveConfigurationWritesTheCurrentFileOnlyWhenThereIsOne)
{
    // With no current file this writes nothing, so the caption keeps no name.
    Form().SaveConfiguration1->UserClick();
    EXPECT_EQ(Form().Caption(), "Convert");

    WriteFile(SetupPath(), "Archive=a.ZIP\n");
    // Loading makes this the current file, which the next Save writes.
    Form().LoadConfig(SetupPath());
    Form().chDelete->UserClick();
    Form().SaveConfiguration1->UserClick();
    EXPECT_NE(ReadFile(SetupPath()).find("DeleteOriginal=Yes"), std::string::npos);
}

TEST_F(SetupFile, LoadConfigurationReadsTheChosenFileAndACancelReadsTheCurrentOneAgain)
{
    WriteFile(SetupPath(), "DeleteOriginal=Yes\n");
    // The dialog's answer is queued before the click that opens it.
    Script->AcceptFile(SetupPath());
    Form().LoadConfiguration1->UserClick();
    EXPECT_TRUE(Form().chDelete->Checked());
    EXPECT_EQ(Script->FileDialogs()[0].filter, "Convert Configurations (*.CCF)|*.CCF");
    EXPECT_EQ(Script->FileDialogs()[0].defaultExt, "CCF");

    Form().chDelete->UserClick();
    // After unticking chDelete, a cancelled dialog reads the current file again and ticks chDelete
    // back; the dialog was offered that file's full path.
    Script->CancelFileDialog();
    Form().LoadConfiguration1->UserClick();
    EXPECT_TRUE(Form().chDelete->Checked());
    EXPECT_EQ(Script->FileDialogs()[1].fileName, SetupPath());
}

TEST_F(SetupFile, SaveAsOffersTheCurrentFileInItsFolderAndWritesTheChosenOne)
{
    // Even an empty file loads and becomes the current file.
    WriteFile(SetupPath(), "");
    Form().LoadConfig(SetupPath());
    Script->AcceptFile(SetupPath("other.CCF"));
    Form().SaveConfigurationAs->UserClick();

    ASSERT_EQ(Script->FileDialogs().size(), 1u);
    EXPECT_EQ(Script->FileDialogs()[0].kind, FileDialogKind::Save);
    EXPECT_EQ(Script->FileDialogs()[0].initialDir, ProgramDirectory().string());
    EXPECT_EQ(Script->FileDialogs()[0].fileName, SetupPath());
    EXPECT_TRUE(std::filesystem::exists(SetupPath("other.CCF")));
    EXPECT_EQ(ConfigFileName, SetupPath("other.CCF"));
}

// The caption names the file last saved or loaded: a Save As whose file could not
// be written whole leaves it where it was.
TEST_F(SetupFile, ASaveAsThatFailsLeavesTheCaptionAndTheNextSaveOnTheFileLastLoaded)
{
    WriteFile(SetupPath(), "");
    Form().LoadConfig(SetupPath());
    // The chosen file lies in a size-limited folder, so the Save As to it can be made to fail.
    keyvalue::testing::FileSizeLimit failing(ProgramDirectory());
    const std::string chosen = (failing.Folder() / "other.CCF").string();
    Script->AcceptFile(chosen);
    // Queues the answer to the single error box the failed save shows.
    Script->AnswerBox(IDOK, chosen);
    // The failure is switched on only around the click, and the folder recovers before the checks
    // read it.
    failing.Fail(0);
    Form().SaveConfigurationAs->UserClick();
    failing.Recover();

    EXPECT_EQ(Script->Boxes().size(), 1u);
    // The failed save must leave no partial file behind.
    EXPECT_FALSE(std::filesystem::exists(chosen));
    EXPECT_EQ(Form().Caption(), "Convert [" + SetupPath() + "]");
    Form().SaveConfiguration1->UserClick();
    EXPECT_FALSE(std::filesystem::exists(chosen)) << "Save writes the file the caption names";

    // Once the folder has recovered, the same Save As succeeds and moves the caption to the chosen
    // file.
    Script->AcceptFile(chosen);
    Form().SaveConfigurationAs->UserClick();
    EXPECT_EQ(Form().Caption(), "Convert [" + chosen + "]");
}

}  // namespace
