// Running the checked command against the JAR32 stand-in, which logs the words
// it receives and can be told which exit code to end with.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/environment.h"
#include "platform/process.h"
#include "quib/tests/quib_fixture.h"
#include "vcl/filectrl.h"

namespace {

const char* const kViewOutputHint = "\nCheck \"Options|View Output\" and execute\nthe command again to view the error.";

class Runner : public QuibForm {
protected:
    Runner()
    {
        std::filesystem::create_directory(WorkFolder());
        Form().Directory->SetDirectory(WorkFolder().string());
        Form().edArchive->SetText(Archive());
    }

    std::filesystem::path WorkFolder() const { return ProgramDirectory() / "work"; }
    // A full name, so that the listing after a successful Add, which takes
    // relative names in the program directory, lists the archive the Add wrote.
    std::string Archive() const { return (WorkFolder() / "my backup.j").string(); }

    // A forced exit makes JAR32 do nothing: the archive it would have written is
    // put in place, so the listing after a successful run finds it, but no dump.
    void PlaceArchive() const { std::ofstream{Archive()}; }
    // That listing says it failed.
    void AnswerFailedListing() const { Script->AnswerBox(IDOK, "Unable to get details for archive."); }

    void Run() { Form().buGoClick(Form().raCommandAddFile); }

    // A successful Add that writes the list file of the given name first.
    void RunUpdatingListFile(const std::string& name)
    {
        Form().edContentList->SetText(name);
        Form().chContentUpdate->SetChecked(true);
        PlaceArchive();
        ForceJar32Exit(0);
        Script->AnswerBox(IDOK, "Success.");
        AnswerFailedListing();
        Run();
    }

    // The words of the only start, argv[0] included, after the JAR_CFG_FILE field.
    std::string OnlyStart() const
    {
        const std::vector<std::string> starts = Jar32Starts();
        EXPECT_EQ(starts.size(), 1u);
        return starts.empty() ? "" : starts.front();
    }

    // The command's start, which must be followed by the listing of the archive
    // it changed and by nothing else.
    std::string CommandStartBeforeListing() const
    {
        const std::vector<std::string> starts = Jar32Starts();
        EXPECT_EQ(starts.size(), 2u);
        if (starts.size() != 2) return "";
        EXPECT_TRUE(starts[1].ends_with("\tJAR32.EXE\tlt\t" + Archive() + "\tQuib.DMP")) << starts[1];
        return starts[0];
    }
};

TEST_F(Runner, MasksReachJar32AsSeparateWordsAndTheArchiveAsOne)
{
    std::ofstream(WorkFolder() / "notes.txt") << "notes";
    Form().edContentMask->SetText("*.TXT *.DOC");
    Form().chRecurse->SetChecked(true);
    Script->AnswerBox(IDOK, "Success.");
    Run();
    EXPECT_EQ(CommandStartBeforeListing(), "-\tJAR32.EXE\ta\t" + Archive() + "\t*.TXT\t*.DOC\t-r");
    // The mask found the file in the Selection page's folder, where JAR32 ran.
    ASSERT_EQ(FileEntries->Count(), 7);
    EXPECT_EQ((*FileEntries)[0], "NOTES.TXT");
    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].caption, "Jar execution terminated");
    EXPECT_EQ(Script->Boxes()[0].flags, MB_ICONWARNING | MB_OK);
    EXPECT_EQ(SwitchSets[0], "-r ");
    EXPECT_EQ(Form().StatusBar1->SimpleText(), "JAR32.EXE a \"" + Archive() + "\" *.TXT *.DOC -r ");
}

TEST_F(Runner, DeleteBeforeAnySortListsTheArchiveAgainWithoutAnError)
{
    for (const char* name : {"b.txt", "a.txt"}) std::ofstream(WorkFolder() / name) << name;
    Script->AnswerBox(IDOK, "Success.");
    Run();
    Form().raCommandDeleteFile->SetChecked(true);
    Form().edContentMask->SetText("b.txt");
    std::filesystem::remove(Jar32LogFile());
    Script->AnswerBox(IDOK, "Success.");
    Form().buGoClick(Form().raCommandDeleteFile);
    EXPECT_EQ(CommandStartBeforeListing(), "-\tJAR32.EXE\td\t" + Archive() + "\tb.txt");
    EXPECT_EQ(Script->Boxes().size(), 2u);
    ASSERT_EQ(FileEntries->Count(), 7);
    EXPECT_EQ((*FileEntries)[0], "A.TXT");
    EXPECT_EQ(SortColumn, 8);
}

// Names that hold quotes, end in a backslash or hold command syntax reach JAR32
// whole, waited for and through the interpreter, and none of them adds a command.
// The names are relative, in the Selection page's folder, where JAR32 runs.
TEST_F(Runner, ArchiveAndListFileNamesReachJar32WholeOnBothRuns)
{
    const struct {
        std::string archive;
        std::string list;  // empty: the masks, which are empty
    } cases[] = {
        {"say \"hi\".j", ""},
        {"back\\\"slash.j", ""},
        {"ends in\\", ""},
        {"q\"&x.j", "l\"&x|y.lst"},
        {"x\" & touch PLANTED & \"", "y\\\" & touch PLANTED & \"\\"},
    };
    // The log writes a backslash as two.
    const auto logged = [](const std::string& name) {
        std::string text;
        for (const char c : name) text += c == '\\' ? std::string("\\\\") : std::string(1, c);
        return text;
    };
    ForceJar32Exit(1);
    for (const auto& c : cases) {
        Form().edArchive->SetText(c.archive);
        (c.list.empty() ? Form().raContentMask : Form().raContentList)->SetChecked(true);
        Form().edContentList->SetText(c.list);
        const std::string selection = c.list.empty() ? "" : "\t!" + logged(c.list);
        for (const bool visible : {false, true}) {
            SCOPED_TRACE(c.archive + (visible ? " through the interpreter" : " waited for"));
            std::filesystem::remove(Jar32LogFile());
            Form().ViewOutput->SetChecked(visible);
            if (!visible) Script->AnswerBox(IDOK, "Warning.");
            Run();
            // argv[0] is the name the interpreter found the program by.
            const std::string start = OnlyStart();
            EXPECT_TRUE(start.ends_with("JAR32.EXE\ta\t" + logged(c.archive) + selection)) << start;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(WorkFolder() / "PLANTED"));
    EXPECT_FALSE(std::filesystem::exists(ProgramDirectory() / "PLANTED"));
}

TEST_F(Runner, ListFileHoldsTheSelectedNamesInListOrderWithCrLf)
{
    for (const char* name : {"a.txt", "b.txt", "c d.txt", "e.txt"}) std::ofstream(WorkFolder() / name) << name;
    Form().FileList->Update();
    for (int index : {0, 2, 3}) Form().FileList->SetSelected(index, true);
    Form().raContentList->SetChecked(true);
    RunUpdatingListFile("QUIB LIST.LST");
    std::ifstream list(WorkFolder() / "QUIB LIST.LST", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(list), {}), "a.txt\r\nc d.txt\r\ne.txt\r\n");
    EXPECT_EQ(CommandStartBeforeListing(), "-\tJAR32.EXE\ta\t" + Archive() + "\t!QUIB LIST.LST");
}

TEST_F(Runner, ListFileWithNothingSelectedIsEmpty)
{
    std::ofstream(WorkFolder() / "QUIB.LST") << "old";
    RunUpdatingListFile("QUIB.LST");
    EXPECT_EQ(std::filesystem::file_size(WorkFolder() / "QUIB.LST"), 0u);
}

TEST_F(Runner, ListFileNamedWithItsOwnFolderIsWrittenWhereJar32ReadsIt)
{
    const std::filesystem::path elsewhere = ProgramDirectory() / "lists" / "my.lst";
    std::filesystem::create_directory(elsewhere.parent_path());
    RunUpdatingListFile(elsewhere.string());
    EXPECT_TRUE(std::filesystem::exists(elsewhere));
}

// JAR32 would read the names the file held before, or none: the run stops there.
TEST_F(Runner, ListFileThatCannotBeWrittenStopsTheRunAndSaysWhy)
{
    std::filesystem::create_directory(WorkFolder() / "QUIB.LST");
    Form().raContentList->SetChecked(true);
    Form().edContentList->SetText("QUIB.LST");
    Form().chContentUpdate->SetChecked(true);
    Script->AnswerBox(IDOK, "Cannot write the list file\n" + (WorkFolder() / "QUIB.LST").string() +
                                "\nIs a directory.\n\nJAR32 was not started, so that it does not work on the names the file held "
                                "before.");
    Run();
    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].caption, "Error executing Jar");
    EXPECT_EQ(Script->Boxes()[0].flags, MB_ICONSTOP | MB_OK);
    EXPECT_TRUE(std::filesystem::is_directory(WorkFolder() / "QUIB.LST"));
    EXPECT_TRUE(Jar32Starts().empty());
}

// In a folder all users may write, another user's link may lead to any file of
// the person running Quib; the system's own protection follows no such link.
TEST_F(Runner, ListFileThroughAnotherUsersLinkInASharedFolderIsNotWrittenAndStopsTheRun)
{
    if (geteuid() != 0) GTEST_SKIP() << "links and folders of other users take the rights of root to make";
    const std::filesystem::path victim = ProgramDirectory() / "bashrc";
    std::ofstream(victim) << "the person's own lines\n";
    const std::filesystem::path list = WorkFolder() / "QUIB.LST";
    std::filesystem::create_symlink(victim, list);
    ASSERT_EQ(lchown(list.c_str(), 4321, 4321), 0);
    ASSERT_EQ(chown(WorkFolder().c_str(), 1234, 1234), 0);
    ASSERT_EQ(chmod(WorkFolder().c_str(), 01777), 0);
    Form().edContentList->SetText("QUIB.LST");
    Form().chContentUpdate->SetChecked(true);
    Script->AnswerBox(IDOK, "Cannot write the list file\n" + list.string() +
                                "\nIt leads through a link that another user made in a shared folder.\n\n"
                                "JAR32 was not started");
    Run();
    std::ifstream kept(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the person's own lines\n");
    EXPECT_TRUE(std::filesystem::is_symlink(list));
    EXPECT_TRUE(Jar32Starts().empty());
}

TEST_F(Runner, MismatchQuestionNamesBothCommandsAndNoRunsNothing)
{
    Form().chRecurse->SetChecked(true);
    Form().raCommandExtract->SetChecked(true);
    Script->AnswerBox(IDNO, "Was that your intention?");
    Form().buGoClick(nullptr);
    ASSERT_EQ(Script->Boxes().size(), 1u);
    const MessageBoxRequest& question = Script->Boxes()[0];
    EXPECT_EQ(question.text,
              "Quib uses a separate set of switches for each command.\n"
              "Uncheck 'Options|Detect Switch Mismatch' to disable this trap.\n\n"
              "The last command altered was 'Add Files'\n"
              "You have now chosen to execute 'Extract Files'\n\n"
              "Was that your intention?");
    EXPECT_EQ(question.caption, "Confirmation");
    EXPECT_EQ(question.flags, MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2);
    EXPECT_TRUE(Jar32Starts().empty());
    EXPECT_EQ(LastAlteredCommand, 0);
}

TEST_F(Runner, YesRunsAndTheNextRunAsksAgain)
{
    Form().chRecurse->SetChecked(true);
    Form().raCommandExtract->SetChecked(true);
    ForceJar32Exit(0);
    Script->AnswerBox(IDYES, "Was that your intention?");
    Script->AnswerBox(IDOK, "Success.");
    Script->AnswerBox(IDNO, "Was that your intention?");
    Form().buGoClick(nullptr);
    Form().buGoClick(nullptr);
    EXPECT_EQ(Jar32Starts().size(), 1u);
}

TEST_F(Runner, ChangingTheCurrentCommandsSwitchesAsksNothing)
{
    Form().chRecurse->SetChecked(true);
    Form().raCommandExtract->SetChecked(true);
    Form().chYes->SetChecked(true);
    ForceJar32Exit(0);
    Script->AnswerBox(IDOK, "Success.");
    Form().buGoClick(nullptr);
    EXPECT_EQ(LastAlteredCommand, 6);
    EXPECT_EQ(SwitchSets[6], "-y ");
}

TEST_F(Runner, MissingJar32IsAStartFailure)
{
    platform::SetEnv("PATH", ProgramDirectory().string());
    Script->AnswerBox(IDOK, "Path or file not found.");
    Run();
    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].text, "Path or file not found.");
    EXPECT_EQ(Script->Boxes()[0].caption, "Error executing Jar");
    EXPECT_EQ(Script->Boxes()[0].flags, MB_ICONSTOP | MB_OK);
}

TEST_F(Runner, ExitCodesBecomeTheirTexts)
{
    const struct {
        int code;
        std::string text;
    } cases[] = {
        {0, "Success."},
        {1, "Warning." + std::string(kViewOutputHint)},
        {4, "Unclassified." + std::string(kViewOutputHint)},
        {7, "User error - bad parameters." + std::string(kViewOutputHint)},
        {11, "User termination - Ctrl-C." + std::string(kViewOutputHint)},
        {12, "Unclassified." + std::string(kViewOutputHint)},
    };
    PlaceArchive();
    for (const auto& c : cases) {
        ForceJar32Exit(c.code);
        Script->ClearRecords();
        Script->AnswerBox(IDOK);
        if (c.code == 0) AnswerFailedListing();
        Run();
        ASSERT_FALSE(Script->Boxes().empty());
        EXPECT_EQ(Script->Boxes().front().text, c.text) << c.code;
    }
}

TEST_F(Runner, SuppressSuccessHidesOnlyTheSuccessBox)
{
    Form().SuppressSuccess->SetChecked(true);
    PlaceArchive();
    ForceJar32Exit(0);
    AnswerFailedListing();
    Run();
    EXPECT_EQ(Script->Boxes().size(), 1u);
    ForceJar32Exit(1);
    Script->AnswerBox(IDOK, "Warning.");
    Run();
    EXPECT_EQ(Script->Boxes().size(), 2u);
}

TEST_F(Runner, ViewOutputRunsThroughTheInterpreterAndShowsNoBox)
{
    Form().ViewOutput->SetChecked(true);
    Form().edContentMask->SetText("*.TXT");
    ForceJar32Exit(1);
    Run();
    EXPECT_TRUE(Script->Boxes().empty());
    const std::string start = OnlyStart();
    EXPECT_TRUE(start.ends_with("JAR32.EXE\ta\t" + Archive() + "\t*.TXT")) << start;
}

TEST_F(Runner, ViewOutputHandsTheInterpreterTheConsoleLineWithTwoBlanksBetweenPieces)
{
    // An interpreter that only writes down the line after its /C.
    const std::filesystem::path interpreter = ProgramDirectory() / "RECORD.EXE";
    std::ofstream(interpreter) << "#!/bin/sh\nprintf '%s' \"$2\" > \"$0.line\"\n";
    std::filesystem::permissions(interpreter, std::filesystem::perms::owner_all);
    platform::SetEnv("COMSPEC", interpreter.string());
    Form().ViewOutput->SetChecked(true);
    Form().edContentMask->SetText("*.TXT");
    Form().chRecurse->SetChecked(true);
    PlaceArchive();
    AnswerFailedListing();
    Run();
    std::ifstream line(interpreter.string() + ".line", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(line), {}),
              "START /B /WAIT CMD /K JAR32.EXE  a  \"" + Archive() + "\" *.TXT  -r ");
}

// The program stays one word whether JAR32 is waited for or runs through the
// interpreter, and the status bar shows the line as it runs; the listing after
// the successful Add starts JAR32 from the same folder.
TEST_F(Runner, Jar32InAFolderWithABlankOrAQuoteRunsWaitedAndVisible)
{
    Form().edContentMask->SetText("*.TXT");
    std::ofstream(WorkFolder() / "notes.txt") << "notes";
    for (const char* name : {"Program Files", "Jar \"32\" & more"}) {
        const std::filesystem::path folder = ProgramDirectory() / name;
        std::filesystem::create_directory(folder);
        std::filesystem::copy_file(std::filesystem::path(QUIB_TOOLS_DIR) / "JAR32.EXE", folder / "JAR32.EXE");
        const std::string program = (folder / "JAR32.EXE").string();
        Form().edPath->SetText(folder.string());
        for (const bool visible : {false, true}) {
            SCOPED_TRACE(std::string(name) + (visible ? " visible" : " waited"));
            std::filesystem::remove(Jar32LogFile());
            std::filesystem::remove(Archive());
            Form().ViewOutput->SetChecked(visible);
            if (!visible) Script->AnswerBox(IDOK, "Success.");
            Run();
            EXPECT_EQ(Form().StatusBar1->SimpleText(), platform::QuotedWord(program) + " a \"" + Archive() + "\" *.TXT ");
            EXPECT_EQ(Jar32Starts(), (std::vector<std::string>{"-\t" + program + "\ta\t" + Archive() + "\t*.TXT",
                                                              "-\t" + program + "\tlt\t" + Archive() + "\tQuib.DMP"}));
            EXPECT_EQ(FileEntries->Count(), 7);
        }
    }
}

TEST_F(Runner, ViewOutputWithoutComspecRunsThroughCmd)
{
    FreeMainForm();
    platform::SetEnv("COMSPEC", "");
    CreateMainForm();
    Form().Directory->SetDirectory(WorkFolder().string());
    Form().edArchive->SetText(Archive());
    Form().ViewOutput->SetChecked(true);
    PlaceArchive();
    ForceJar32Exit(0);
    AnswerFailedListing();
    Run();
    EXPECT_TRUE(CommandStartBeforeListing().ends_with("JAR32.EXE\ta\t" + Archive()));
}

TEST_F(Runner, HourGlassShowsOnlyWhileJar32Runs)
{
    std::vector<TCursor> cursors;
    Screen->OnCursorChange = [&cursors](TCursor cursor) { cursors.push_back(cursor); };
    PlaceArchive();
    ForceJar32Exit(0);
    Script->AnswerBox(IDOK, "Success.");
    AnswerFailedListing();
    Run();
    Screen->OnCursorChange = nullptr;
    // Once for the command; for the listing of the archive it changed, once while
    // JAR32 lists it and once while the grids are filled.
    EXPECT_EQ(cursors,
              (std::vector<TCursor>{crHourGlass, crDefault, crHourGlass, crDefault, crHourGlass, crDefault}));
}

TEST_F(Runner, ViewOutputStillReportsAMissingInterpreter)
{
    Form().ViewOutput->SetChecked(true);
    platform::SetEnv("COMSPEC", (ProgramDirectory() / "NOSUCH.EXE").string());
    Script->AnswerBox(IDOK, "Path or file not found.");
    Run();
    EXPECT_EQ(Script->Boxes().size(), 1u);
    EXPECT_TRUE(Jar32Starts().empty());
}

TEST_F(Runner, ConfigurationFileIsNamedToJar32OnlyWhenUsed)
{
    platform::SetEnv("JAR_CFG_FILE", "/somewhere/else.cfg");
    PlaceArchive();
    ForceJar32Exit(0);
    Script->AnswerBox(IDOK, "Success.");
    AnswerFailedListing();
    Run();
    EXPECT_EQ(CommandStartBeforeListing().substr(0, 2), "-\t");

    Form().chSaveConfig->SetChecked(true);
    std::filesystem::remove(Jar32LogFile());
    Script->AnswerBox(IDOK, "Success.");
    AnswerFailedListing();
    Run();
    const std::string expected = (ProgramDirectory() / "Quib.QCF").string();
    EXPECT_EQ(ConfigFileName, expected);
    EXPECT_EQ(CommandStartBeforeListing().substr(0, expected.size() + 2), "=" + expected + "\t");
}

}  // namespace
