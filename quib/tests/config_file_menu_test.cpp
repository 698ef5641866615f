// Where configuration files are loaded and saved: the File menu, the start and
// close of the window, the command-line argument and a run that names the file to
// JAR32.
#include "quib/tests/config_file_steps.h"
#include "vcl/dialogs.h"

namespace {

// The Save As dialog's filter; Load offers the same pairs plus an all-files pair, as the test
// below expects.
constexpr const char* kSaveFilter = "Quib Configurations (*.QCF)|*.QCF|JAR Configurations (*.CFG)|*.CFG";

class FileMenu : public QuibForm {
protected:
    // Gives a file of the program directory as a string, e.g. "old.QCF" becomes
    // ProgramDirectory()/"old.QCF", in the same form the dialog records are compared with.
    std::string InProgramDirectory(const char* name) const { return (ProgramDirectory() / name).string(); }
};

TEST_F(FileMenu, LoadAsksForAFileStartingFromTheCurrentOne)
{
    // The current file need not exist; the dialog is only expected to start from its name.
    ConfigFileName = InProgramDirectory("old.QCF");
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the click reads it.
    std::ofstream(InProgramDirectory("mine.CFG")) << "FullPath=Yes\n";
    // The scripted answer is queued before the click, so the dialog the click opens returns
    // mine.CFG.
    Script->AcceptFile(InProgramDirectory("mine.CFG"));
    Form().LoadConfiguration1->UserClick();
    ASSERT_EQ(Script->FileDialogs().size(), 1u);
    const FileDialogRequest& dialog = Script->FileDialogs()[0];
    EXPECT_EQ(dialog.kind, FileDialogKind::Open);
    EXPECT_EQ(dialog.fileName, InProgramDirectory("old.QCF"));
    // The initial folder is expected with a trailing "/".
    EXPECT_EQ(dialog.initialDir, ProgramDirectory().string() + "/");
    EXPECT_EQ(dialog.filter, std::string(kSaveFilter) + "|All Files (*.*)|*.*");
    // Checked only because mine.CFG holds FullPath=Yes, so this proves the chosen file was read,
    // not old.QCF.
    EXPECT_TRUE(Form().chFullPath->Checked());
    EXPECT_EQ(Form().Caption(), "Quib [" + InProgramDirectory("mine.CFG") + "]");
}

TEST_F(FileMenu, CancelledDialogsChangeNothing)
{
    // Marked changed first, so the last check shows that neither cancelled dialog cleared the
    // mark.
    SwitchSetsModified = true;
    Script->CancelFileDialog();
    Form().LoadConfiguration1->UserClick();
    // One cancel is queued for each click, since each click opens its own dialog.
    Script->CancelFileDialog();
    Form().SaveConfigurationAs1->UserClick();
    // A caption without brackets means no file is named.
    EXPECT_EQ(Form().Caption(), "Quib");
    EXPECT_TRUE(SwitchSetsModified);
}

TEST_F(FileMenu, SaveAsWritesTheChosenFileAndNamesIt)
{
    // Set 4 is expected in the file under the command word "da".
    SwitchSets[4] = "-y ";
    SwitchSetsModified = true;
    Script->AcceptFile(InProgramDirectory("new.QCF"));
    Form().SaveConfigurationAs1->UserClick();
    ASSERT_EQ(Script->FileDialogs().size(), 1u);
    EXPECT_EQ(Script->FileDialogs()[0].kind, FileDialogKind::Save);
    EXPECT_EQ(Script->FileDialogs()[0].filter, kSaveFilter);
    // The search starts and ends with "\n", so it matches one whole line, not a part of a longer
    // one.
    EXPECT_NE(FileText(InProgramDirectory("new.QCF")).find("\nOptionsForCommand da=-y \n"), std::string::npos);
    EXPECT_EQ(Form().Caption(), "Quib [" + InProgramDirectory("new.QCF") + "]");
    EXPECT_EQ(ConfigFileName, InProgramDirectory("new.QCF"));
    EXPECT_FALSE(SwitchSetsModified);
}

TEST_F(FileMenu, SaveWritesTheCurrentFileAgain)
{
    // current.QCF does not exist beforehand, so its existence afterwards proves Save wrote it
    // without asking for a name.
    ConfigFileName = InProgramDirectory("current.QCF");
    SwitchSetsModified = true;
    Form().SaveConfiguration1->UserClick();
    EXPECT_TRUE(std::filesystem::exists(ConfigFileName));
    EXPECT_FALSE(SwitchSetsModified);
}

// Nothing was written, so the switch sets still wait to be saved and the close
// still asks.
TEST_F(FileMenu, SaveWithoutACurrentFileKeepsTheSetsMarkedChanged)
{
    SwitchSetsModified = true;
    Form().SaveConfiguration1->UserClick();
    EXPECT_TRUE(SwitchSetsModified);
    // No message box is shown either, so the click passes silently.
    EXPECT_TRUE(Script->Boxes().empty());
}

using StartAndClose = QuibEnvironment;

TEST_F(StartAndClose, AutoLoadReadsQuibQcfAtStart)
{
    const std::string configuration = (ProgramDirectory() / "Quib.QCF").string();
    std::ofstream(configuration) << "FullPath=Yes\n";
    // Quib.QCF exists before the form is created, so the start itself loads it and names it in the
    // caption.
    CreateMainForm();
    EXPECT_TRUE(FormMain->chFullPath->Checked());
    EXPECT_EQ(FormMain->Caption(), "Quib [" + configuration + "]");
    // The form is freed so the next CreateMainForm starts again and reads the files anew.
    FreeMainForm();

    // Quib.QCF is left in place, so the unchecked box shows that AutoLoad=No in the state file
    // alone stops the loading.
    std::ofstream(ProgramDirectory() / "Quib.CFG") << "AutoLoad=No\n";
    CreateMainForm();
    EXPECT_FALSE(FormMain->chFullPath->Checked());
    EXPECT_EQ(FormMain->Caption(), "Quib");
}

TEST_F(StartAndClose, ConfigurationArgumentIsLoaded)
{
    const std::string configuration = (ProgramDirectory() / "my.cfg").string();
    std::ofstream(configuration) << "HideMarkedFiles=Yes\n";
    AnsiString loaded;
    // The callback runs inside the message loop of WinMain: it records the name loaded from the
    // argument, then closes the form so WinMain returns and the checks below run.
    Script->OnMessageLoop([&] {
        loaded = ConfigFileName;
        FormMain->Close();
    });
    WinMain(configuration);
    EXPECT_TRUE(FormMain->chHideMarked->Checked());
    EXPECT_EQ(loaded, configuration);
}

TEST_F(StartAndClose, CloseSavesTheChosenFileTheAutoSaveAndTheState)
{
    CreateMainForm();
    // Checking Recurse gives command "a" the set "-r ", which both written files are expected to
    // hold.
    FormMain->chRecurse->SetChecked(true);
    // Yes to the save question, then the dialog answered next gives chosen.QCF as the file to
    // save.
    Script->AnswerBox(IDYES, "Save Configuration");
    Script->AcceptFile((ProgramDirectory() / "chosen.QCF").string());
    FormMain->Close();
    // Both the chosen file and the automatic save must hold the set; the name is streamed into a
    // failure message to tell which one lacks it.
    for (const char* name : {"chosen.QCF", "Quib.QCF"})
        EXPECT_NE(FileText((ProgramDirectory() / name).string()).find("\nOptionsForCommand a=-r \n"), std::string::npos)
            << name;
    EXPECT_TRUE(std::filesystem::exists(ProgramDirectory() / "Quib.CFG"));
}

TEST_F(StartAndClose, WithoutAutoSaveOnlyTheStateIsWritten)
{
    CreateMainForm();
    // The click turns automatic saving off, which the state file is then expected to record.
    FormMain->AutoSave->UserClick();
    FormMain->Close();
    EXPECT_FALSE(std::filesystem::exists(ProgramDirectory() / "Quib.QCF"));
    EXPECT_NE(FileText((ProgramDirectory() / "Quib.CFG").string()).find("\nAutoSave=No\n"), std::string::npos);
}

class RunWithConfiguration : public QuibForm {
protected:
    RunWithConfiguration()
    {
        // The run works in its own folder under the program directory on the archive data.j.
        std::filesystem::create_directory(ProgramDirectory() / "work");
        Form().Directory->SetDirectory((ProgramDirectory() / "work").string());
        Form().edArchive->SetText("data.j");
        // JAR32 is forced to end with code 1; the run is then expected to show a box whose text
        // holds "Warning.", which the next line answers.
        ForceJar32Exit(1);
        Script->AnswerBox(IDOK, "Warning.");
    }
};

TEST_F(RunWithConfiguration, JarReceivesTheFileWrittenForTheRun)
{
    // With Save Config checked, the run writes Quib.QCF and names it in the JAR32 start.
    Form().chSaveConfig->SetChecked(true);
    Form().raCommandExtract->SetChecked(true);
    Form().chYes->SetChecked(true);
    Form().buGoClick(Form().raCommandExtract);
    const std::string configuration = (ProgramDirectory() / "Quib.QCF").string();
    ASSERT_EQ(Jar32Starts().size(), 1u);
    // rfind with position 0 matches only at the start, so this checks that the start record begins
    // with "=", the file's path and a tab.
    EXPECT_EQ(Jar32Starts()[0].rfind("=" + configuration + "\t", 0), 0u) << Jar32Starts()[0];
    // Extract's switches stand under the word JAR32 looks up for "e".
    EXPECT_NE(FileText(configuration).find("\nOptionsForCommand e=-y \n"), std::string::npos);
    EXPECT_EQ(Form().Caption(), "Quib [" + configuration + "]");
}

// Save Config is left unchecked, so the start record begins with "-" and no Quib.QCF is written.
TEST_F(RunWithConfiguration, WithoutTheBoxNoFileIsNamedOrWritten)
{
    Form().buGoClick(Form().raCommandAddFile);
    ASSERT_EQ(Jar32Starts().size(), 1u);
    EXPECT_EQ(Jar32Starts()[0].rfind("-\t", 0), 0u) << Jar32Starts()[0];
    EXPECT_FALSE(std::filesystem::exists(ProgramDirectory() / "Quib.QCF"));
}

}  // namespace
