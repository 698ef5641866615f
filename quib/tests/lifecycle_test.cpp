// Start and close of the main window: the entry routine's argument, the creation
// steps, the save question at close, the menus' small handlers.
#include "common/about.h"
#include "common/splash.h"
#include "platform/environment.h"
#include "quib/tests/config_file_steps.h"
#include "quib/tests/quib_fixture.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/grids.h"
#include "vcl/sysutils_dates.h"

namespace {

using EntryRoutine = QuibEnvironment;

TEST_F(EntryRoutine, ArgumentWithDotJIsShownAsTheArchive)
{
    // None of the archives exists, so each listing reports it missing.
    const struct {
        const char* argument;
        const char* archive;
        bool listed;
    } cases[] = {
        {"", "", false},
        {"/arc/backup.j", "/arc/backup.j", true},
        {"/cfg/my.cfg", "", false},
        {"/data.job/my.cfg", "/data.job/my.cfg", true},
    };
    for (const auto& c : cases) {
        // Each run is a program start of its own: the close of the last one freed
        // the listing's state.
        InitialiseMainUnit();
        std::filesystem::remove(Jar32LogFile());
        if (c.listed) Script->AnswerBox(IDOK, "Unable to get details for archive.");
        Script->OnMessageLoop([] { FormMain->Close(); });
        EXPECT_EQ(WinMain(c.argument), 0);
        EXPECT_EQ(FormMain->edArchive->Text(), c.archive) << c.argument;
        EXPECT_EQ(Jar32Starts().size(), c.listed ? 1u : 0u) << c.argument;
        EXPECT_EQ(Application->Title(), "Quib 1.4");
        FreeMainForm();
    }
}

TEST_F(EntryRoutine, ArgumentNamingTheAutoLoadedArchiveDoesNothingMore)
{
    // The auto-loaded configuration shows the archive and lists it once.
    std::ofstream(ProgramDirectory() / "Quib.QCF") << ";[Quib]Archive=/ARC/BACKUP.J\n";
    Script->AnswerBox(IDOK, "Unable to get details for archive.");
    Script->OnMessageLoop([] { FormMain->Close(); });
    EXPECT_EQ(WinMain("/arc/backup.j"), 0);
    EXPECT_EQ(FormMain->edArchive->Text(), "/ARC/BACKUP.J");
    EXPECT_EQ(Jar32Starts().size(), 1u);
}

using Creation = QuibEnvironment;

// A bad number in the state file or in the auto-loaded configuration ends that
// read with the error box; every later step of the start still runs.
TEST_F(Creation, PreparesTheWindow)
{
    const struct {
        const char* stateFile;
        const char* configuration;
        const char* error;  // the part of the error box's text, or nothing
        const char* swapFolder;
    } cases[] = {
        {"", "SwapFileDirectory=/swap\n", nullptr, "/swap"},
        {"FormLeft=12x\nAutoLoad=Yes\n", "SwapFileDirectory=/swap\n", "'12X' is not a valid integer value", "/swap"},
        {"", "32MemoryLimit=2o48\nSwapFileDirectory=/swap\n", "'2O48' is not a valid integer value", ""},
    };
    for (const auto& c : cases) {
        std::ofstream(ProgramDirectory() / "Quib.CFG") << c.stateFile;
        std::ofstream(ProgramDirectory() / "Quib.QCF") << c.configuration;
        InitialiseMainUnit();
        Script->ClearRecords();
        if (c.error) Script->AnswerBox(IDOK, c.error);
        platform::SetEnv("COMSPEC", "/bin/COMMAND.COM");
        SleptMilliseconds = 0;
        CreateMainForm();
        EXPECT_EQ(Script->Boxes().size(), c.error ? 1u : 0u) << c.stateFile;
        EXPECT_EQ(ExeDirectory, ProgramDirectory().string() + "/");
        EXPECT_EQ(SleptMilliseconds, 3000);
        EXPECT_EQ(FormSplash, nullptr);
        EXPECT_EQ(FormMain->edSwap->Text(), c.swapFolder) << c.stateFile;
        EXPECT_EQ(FormMain->book->ActivePage(), FormMain->taView) << c.stateFile;
        EXPECT_EQ(FormMain->stChapter->Cells(3, 0), "Created") << c.stateFile;
        EXPECT_EQ(FormMain->diOpen->InitialDir(), ExeDirectory) << c.stateFile;
        EXPECT_EQ(FormMain->daBefore->DateTime(), Date() + EncodeTime(23, 59, 59, 0)) << c.stateFile;
        EXPECT_EQ(FormMain->daAfter->DateTime(), Date()) << c.stateFile;
        EXPECT_EQ(ShellName, "COMMAND") << c.stateFile;
        FreeMainForm();
    }
}

TEST_F(Creation, InterpreterNameIsTheBaseNameOfComspec)
{
    const struct {
        const char* comspec;
        const char* shell;
    } cases[] = {
        {"/usr/local/bin/CMD.EXE", "CMD"},
        {"/bin/COMMAND.COM", "COMMAND"},
        {"/bin/sh", "sh"},
        {"", "CMD"},
    };
    for (const auto& c : cases) {
        platform::SetEnv("COMSPEC", c.comspec);
        CreateMainForm();
        EXPECT_EQ(ShellName, c.shell) << c.comspec;
        FreeMainForm();
    }
}

class Closing : public QuibForm {
protected:
    void ChangeASwitch() { Form().chRecurse->SetChecked(true); }
};

TEST_F(Closing, WithoutChangesAsksNothing)
{
    Form().Exit1->UserClick();
    EXPECT_TRUE(Script->Boxes().empty());
    EXPECT_FALSE(Form().Visible());
}

TEST_F(Closing, NoLeavesTheChangeOutOfTheSets)
{
    ChangeASwitch();
    Script->AnswerBox(IDNO, "Save Configuration");
    Form().Close();
    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].caption, "Confirmation");
    EXPECT_EQ(Script->Boxes()[0].flags, MB_ICONQUESTION | MB_YESNO);
    EXPECT_EQ(SwitchSets[0], "");
    EXPECT_TRUE(SwitchSetsModified);
    // The auto-save writes the sets as they stand, so the change is not in it.
    const std::string saved = FileText((ProgramDirectory() / "Quib.QCF").string());
    EXPECT_NE(saved.find("\n; OptionsForCommand a=\n"), std::string::npos);
    EXPECT_EQ(saved.find("\nOptionsForCommand a=-r"), std::string::npos);
}

TEST_F(Closing, YesWithAChosenFileStoresTheCurrentSwitches)
{
    ChangeASwitch();
    Script->AnswerBox(IDYES, "Save Configuration");
    Script->AcceptFile((ProgramDirectory() / "mine.QCF").string());
    Form().Close();
    ASSERT_EQ(Script->FileDialogs().size(), 1u);
    EXPECT_EQ(Script->FileDialogs()[0].filter, "Quib Configurations (*.QCF)|*.QCF|JAR Configurations (*.CFG)|*.CFG");
    EXPECT_EQ(SwitchSets[0], "-r ");
    EXPECT_FALSE(SwitchSetsModified);
}

TEST_F(Closing, YesWithTheDialogCancelledStoresNothing)
{
    ChangeASwitch();
    Script->AnswerBox(IDYES, "Save Configuration");
    Script->CancelFileDialog();
    Form().Close();
    EXPECT_EQ(SwitchSets[0], "");
    EXPECT_TRUE(SwitchSetsModified);
}

TEST_F(Closing, AnEarlierStoredChangeAsksToo)
{
    ChangeASwitch();
    Form().raCommandExtract->SetChecked(true);
    Script->AnswerBox(IDNO, "Save Configuration");
    Form().Close();
    EXPECT_EQ(Script->Boxes().size(), 1u);
}

// A bad number ends the read of its file with the error box. The close then
// writes over no file the start did not read whole: the file the number stood in
// stays byte for byte; a file read whole is written anew.
struct StartReadCase {
    const char* name;
    std::string stateFile;
    std::string configuration;
    const char* error;  // the part of the error box's text, or nothing
    bool stateFileWritten;
    bool configurationWritten;
};

const std::string kSavedSwitches = "OptionsForCommand a=-r \n";

const StartReadCase StartReadCases[] = {
    {"BothReadWhole", "AutoSave=Yes\nFormTop=10\n", kSavedSwitches, nullptr, true, true},
    {"BadNumberInTheStateFile", "AutoSave=Yes\nFormTop=1o\nFormLeft=5\n", kSavedSwitches,
     "'1O' is not a valid integer value", false, true},
    {"BadNumberInTheConfiguration", "AutoSave=Yes\n", "32MemoryLimit=2o48\n" + kSavedSwitches,
     "'2O48' is not a valid integer value", true, false},
    {"ConfigurationNotAutoLoaded", "AutoLoad=No\nAutoSave=Yes\n", kSavedSwitches, nullptr, true, true},
};

void PrintTo(const StartReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartReads : public QuibEnvironment, public ::testing::WithParamInterface<StartReadCase> {
protected:
    std::string StatePath() const { return (ProgramDirectory() / "Quib.CFG").string(); }
    std::string ConfigurationPath() const { return (ProgramDirectory() / "Quib.QCF").string(); }
};

TEST_P(StartReads, CloseWritesOnlyTheFilesTheStartReadWhole)
{
    const StartReadCase& c = GetParam();
    std::ofstream(StatePath()) << c.stateFile;
    std::ofstream(ConfigurationPath()) << c.configuration;
    if (c.error) Script->AnswerBox(IDOK, c.error);
    CreateMainForm();
    FormMain->Close();
    EXPECT_EQ(FileText(StatePath()) != c.stateFile, c.stateFileWritten);
    EXPECT_EQ(FileText(ConfigurationPath()) != c.configuration, c.configurationWritten);
}

INSTANTIATE_TEST_SUITE_P(Files, StartReads, ::testing::ValuesIn(StartReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

using AboutBox = QuibForm;

TEST_F(AboutBox, EachShowingIsANewWindowClosedByACharacterKeyOnly)
{
    const char keys[] = {'a', '7', '\r', '\x1b', '\b'};
    for (char key : keys) {
        Script->WorkModal([key](TForm& about) {
            about.UserKey(VK_LEFT);
            about.UserKey(VK_SHIFT);
            EXPECT_EQ(about.ModalResult(), mrNone);
            about.UserKey(KeyCodeOfChar(key), key);
        });
        Form().About3->UserClick();
        EXPECT_EQ(FormAbout, nullptr);
    }
    EXPECT_EQ(Script->ModalCount(), 5);
}

}  // namespace
