// The pop-up actions of the contents grids, end to end against the JAR32, CMD.EXE
// and NOTEPAD stand-ins: the file extracted, the chapter gone from the next
// listing, the extracted file handed to Notepad, and names refused that would
// lead out of the temporary folder.
#include <algorithm>
#include <any>
#include <chrono>
#include <functional>
#include <iterator>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "quib/tests/contents_fixture.h"
#include "vcl/filectrl.h"
#include "vcl/menus.h"

namespace {

// Index of Extract Full Path's set in SwitchSets, as the first test uses it.
constexpr int kExtractFullPath = 18;

// Fixture: saves TEMP and TMPDIR when built and sets them back when destroyed, so each test's
// SetEnv does not reach the next. An unset variable comes back as an empty string. The archive
// under test is put into edArchive.
class PopupActions : public ContentsForm {
protected:
    PopupActions()
    {
        for (const char* name : kTemporaryVariables) saved_.push_back(platform::GetEnv(name).value_or(""));
        Form().edArchive->SetText(ArchivePath().string());
    }
    ~PopupActions() override
    {
        // saved_ was filled in the same order as kTemporaryVariables, so index i restores the
        // variable it came from.
        for (std::size_t i = 0; i < saved_.size(); ++i) platform::SetEnv(kTemporaryVariables[i], saved_[i]);
    }

    // A desktop whose opener writes down what it was asked to open, so that the
    // NOTEPAD stand-in has somewhere to hand the file.
    std::filesystem::path UseDesktop()
    {
        const std::filesystem::path folder = ProgramDirectory() / "desktop";
        std::filesystem::create_directory(folder);
        const std::filesystem::path opener = folder / "xdg-open";
        // Written aside and renamed, so that the log is whole once it is there.
        const std::string log = (folder / "opened.log").string();
        // The opener writes each argument on its own line. The log path is written into the
        // script, so the script needs no environment to find it.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << log << ".part\" && mv \"" << log
                              << ".part\" \"" << log << "\"\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        // The desktop folder goes first on PATH, so its xdg-open is found before any other.
        platform::SetEnv("PATH", folder.string() + ":" + platform::GetEnv("PATH").value_or(""));
        platform::SetEnv("DISPLAY", ":0");
        return folder / "opened.log";
    }

    // Notepad is started without waiting: its opener may write a little later.
    static std::string WrittenSoon(const std::filesystem::path& file)
    {
        // Waits up to 200 × 50 ms, about ten seconds. If the file never appears, the failed
        // ifstream yields an empty string, and the caller's comparison fails.
        for (int tries = 0; tries < 200 && !std::filesystem::exists(file); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // This user's folder in the platform's temporary folder, which "Open" uses
    // when TEMP is unset.
    static std::string OwnFolderName() { return "quib-" + std::to_string(geteuid()); }

    // A program that leaves a mark when it runs, as another user may put one
    // where "Open" would start the file it extracted.
    std::filesystem::path Plant(const std::filesystem::path& program) const
    {
        // The planted script only touches the mark. It is made runnable by everyone, and the
        // returned mark path lets a test check that it never ran.
        const std::filesystem::path mark = ProgramDirectory() / "planted-ran";
        std::ofstream(program) << "#!/bin/sh\ntouch '" << mark.string() << "'\n";
        std::filesystem::permissions(program, std::filesystem::perms::all);
        return mark;
    }

    static std::vector<std::string> Names(const std::filesystem::path& folder)
    {
        std::vector<std::string> names;
        // Sorted so a comparison does not depend on directory order.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string Text(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void SelectFile(const std::string& name)
    {
        // The grid shows names upper-cased, so callers pass the shown spelling. With duplicates
        // the first row is chosen, and a failed ASSERT returns from this helper only.
        const std::vector<std::string> names = FileColumn(colName);
        const auto row = std::find(names.begin(), names.end(), name);
        ASSERT_NE(row, names.end()) << name;
        Form().stFile->UserSelectCell(0, static_cast<int>(row - names.begin()));
    }

private:
    static constexpr const char* kTemporaryVariables[] = {"TEMP", "TMPDIR"};
    std::vector<std::string> saved_;
};

// The page, Extract Full Path's set and the mark of the last altered command come
// back as "Open" found them, so the next command runs without a question.
TEST_F(PopupActions, OpenExtractsTheFileWithItsPathAndHandsItToNotepad)
{
    const std::filesystem::path shared = ProgramDirectory() / "shared";
    std::filesystem::create_directory(shared);
    const std::filesystem::path fallback = shared / OwnFolderName();
    const struct {
        std::string temp;
        std::filesystem::path folder;
        std::string fullPathSet;
        bool outputTicked;
        std::string output;
    } cases[] = {
        {(ProgramDirectory() / "temp").string(), ProgramDirectory() / "temp", "", false, ""},
        {"", fallback, "-o\"/mine\" ", true, "/mine"},
    };
    AddChapter({{"docs/Read Me & more.txt", "text"}, {"other.txt", "other"}});
    const std::filesystem::path opened = UseDesktop();
    platform::SetEnv("TMPDIR", shared.string());
    for (const auto& c : cases) {
        platform::SetEnv("TEMP", c.temp);
        std::filesystem::remove(opened);
        Form().raCommandAddFile->SetChecked(true);
        // Reset on each pass, so the checks after "Open" prove these values were put back rather
        // than left over.
        SwitchSets[kExtractFullPath] = c.fullPathSet;
        LastAlteredCommand = -1;
        PressEnterInArchive();
        // The mask is changed after listing, so the check below shows "Open" leaves the mask edit
        // as it found it.
        Form().edContentMask->SetText("*.KEEP");
        SelectFile("DOCS/READ ME & MORE.TXT");
        Script->AnswerBox(IDOK, "Success.");
        Form().stFile->UserDblClick();
        const std::filesystem::path extracted = c.folder / "docs" / "Read Me & more.txt";
        EXPECT_TRUE(std::filesystem::exists(extracted)) << extracted;
        EXPECT_EQ(WrittenSoon(opened), extracted.string() + "\n");
        ASSERT_FALSE(Jar32Starts().empty());
        // JAR32 gets the stored spelling, not the upper-cased one shown in the grid, and the
        // chosen folder after -o.
        EXPECT_EQ(Jar32Starts().back(), "-\tJAR32.EXE\tx\t" + ArchivePath().string() +
                                            "\tdocs/Read Me & more.txt\t-o" + c.folder.string());
        EXPECT_EQ(Form().edContentMask->Text(), "*.KEEP");
        EXPECT_TRUE(Form().raCommandFull->Checked());
        EXPECT_EQ(Form().chOutput->Checked(), c.outputTicked);
        EXPECT_EQ(Form().edOutput->Text(), c.output);
        EXPECT_EQ(SwitchSets[kExtractFullPath], c.fullPathSet);
        EXPECT_EQ(LastAlteredCommand, -1);
        // A following listing run must show only the end-of-run box and must leave the Extract
        // Full Path set unchanged.
        Form().raCommandListContent->SetChecked(true);
        Script->AnswerBox(IDOK, "Success.");
        Form().buGoClick(nullptr);
        EXPECT_EQ(Script->Boxes().back().caption, "Jar execution terminated");
        EXPECT_EQ(SwitchSets[kExtractFullPath], c.fullPathSet);
    }
}

// Every name the grid shows, upper-cased beyond ASCII as the listing does it,
// reaches its file through "Extract" and "Open".
TEST_F(PopupActions, NamesBeyondAsciiExtractAndOpen)
{
    AddChapter({{"ünïcödé/grüße €.txt", "grüße"}, {"a.txt", "a"}});
    const std::filesystem::path work = ProgramDirectory() / "work";
    std::filesystem::create_directory(work);
    Form().Directory->SetDirectory(work.string());
    platform::SetEnv("TEMP", (ProgramDirectory() / "temp").string());
    const std::filesystem::path opened = UseDesktop();
    PressEnterInArchive();
    // The grid upper-cases beyond ASCII; ß has no single upper-case letter here and stays as it
    // is.
    SelectFile("ÜNÏCÖDÉ/GRÜßE €.TXT");
    Script->AnswerBox(IDOK, "Success.");
    Form().FileExtract->UserClick();
    // "Extract" writes into the selection folder without the stored folder part. "Open" keeps the
    // folder under TEMP.
    EXPECT_TRUE(std::filesystem::exists(work / "grüße €.txt"));
    EXPECT_FALSE(std::filesystem::exists(work / "a.txt"));
    Script->AnswerBox(IDOK, "Success.");
    Form().FileOpen->UserClick();
    const std::filesystem::path extracted = ProgramDirectory() / "temp" / "ünïcödé" / "grüße €.txt";
    EXPECT_TRUE(std::filesystem::exists(extracted));
    EXPECT_EQ(WrittenSoon(opened), extracted.string() + "\n");
}

TEST_F(PopupActions, OpenRefusesANameThatLeadsOutOfTheTemporaryFolder)
{
    // ListWithDump supplies the listing. The four names lead upward, start at the root, climb out
    // through a folder, or hold a double quote.
    ListWithDump(
        "ARCHIVE=X\n  MAXCHAPTER=1\n"
        "FILE=../evil.txt\n  CHAPTERSRANGE=1-1\n  ATTRIBUTES=0\n"
        "FILE=/etc/passwd\n  ATTRIBUTES=0\n"
        "FILE=docs/../../evil.txt\n  ATTRIBUTES=0\n"
        "FILE=say \"hi\".txt\n  ATTRIBUTES=0\n");
    const char* const neither = "\nThe file is neither extracted nor opened.";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"../EVIL.TXT", std::string("The file name \"../evil.txt\" leads outside the temporary folder.") + neither},
        {"/ETC/PASSWD", std::string("The file name \"/etc/passwd\" leads outside the temporary folder.") + neither},
        {"DOCS/../../EVIL.TXT",
         std::string("The file name \"docs/../../evil.txt\" leads outside the temporary folder.") + neither},
        {"SAY \"HI\".TXT",
         std::string("The file name \"say \"hi\".txt\" holds a double quote, which cannot be passed on to Notepad.") +
             neither},
    };
    platform::SetEnv("TEMP", (ProgramDirectory() / "temp").string());
    PressEnterInArchive();
    for (const auto& c : cases) {
        SelectFile(c.name);
        // Records are cleared so each case counts only its own box.
        Script->ClearRecords();
        Script->AnswerBox(IDOK, c.text);
        Form().FileOpen->UserClick();
        ASSERT_EQ(Script->Boxes().size(), 1u) << c.name;
        EXPECT_EQ(Script->Boxes()[0].text, c.text);
        EXPECT_EQ(Script->Boxes()[0].caption, "Error");
        EXPECT_EQ(Script->Boxes()[0].flags, MB_ICONSTOP | MB_OK);
        // A refused name leaves the page as it was instead of switching to Full.
        EXPECT_FALSE(Form().raCommandFull->Checked()) << c.name;
    }
    // No refused case creates the temporary folder at all.
    EXPECT_FALSE(std::filesystem::exists(ProgramDirectory() / "temp"));
}

// Links inside the temporary folder, each as its name, where it leads (from the
// temporary folder) and whether the file "Open" would write through it lies
// outside.
struct LinkCase {
    const char* name;
    const char* link;
    const char* target;
    bool refused;
};

// "SUB" differs in case from the stored "sub" and is still refused. "FolderLeadingNowhere" is a
// link whose target does not exist. Only the link to "real", inside the temporary folder, is
// allowed.
const LinkCase LinkCases[] = {
    {"FolderLeadingOut", "sub", "../outside", true},
    {"FolderLeadingOutSpelledOtherwise", "SUB", "../outside", true},
    {"FileLeadingOut", "sub", "../outside/sub", true},
    {"FolderLeadingNowhere", "sub", "../outside/none", true},
    {"FolderStayingInside", "sub", "real", false},
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class OpenThroughLinks : public PopupActions, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(OpenThroughLinks, RefusesANameWhoseRealPlaceIsOutsideTheTemporaryFolder)
{
    const LinkCase& c = GetParam();
    const std::filesystem::path temp = ProgramDirectory() / "temp";
    const std::filesystem::path outside = ProgramDirectory() / "outside";
    std::filesystem::create_directories(temp / "real");
    std::filesystem::create_directory(outside);
    std::ofstream(outside / "sub") << "kept";
    // The target is relative, so it resolves from the temporary folder; "../outside" reaches the
    // outside folder made above.
    std::filesystem::create_symlink(c.target, temp / c.link);
    platform::SetEnv("TEMP", temp.string());
    AddChapter({{"sub/pwn.txt", "written"}});
    PressEnterInArchive();
    SelectFile("SUB/PWN.TXT");
    const std::string refusal =
        "The file name \"sub/pwn.txt\" leads outside the temporary folder.\nThe file is neither extracted nor opened.";
    Script->AnswerBox(IDOK, c.refused ? refusal : "Success.");
    Form().FileOpen->UserClick();
    // A refused Open adds no start to the listing's one; an accepted Open adds one extraction.
    EXPECT_EQ(Jar32Starts().size(), c.refused ? 1u : 2u);
    EXPECT_EQ(std::filesystem::exists(temp / "real" / "pwn.txt"), !c.refused);
    // Nothing is written outside, the missing target is not created, and the outside file "sub"
    // still reads "kept".
    EXPECT_FALSE(std::filesystem::exists(outside / "pwn.txt"));
    EXPECT_FALSE(std::filesystem::exists(outside / "none"));
    std::ifstream kept(outside / "sub");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

INSTANTIATE_TEST_SUITE_P(Links, OpenThroughLinks, ::testing::ValuesIn(LinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without TEMP the file goes into this user's own folder in the shared temporary
// folder, made for this user alone, and is started from there: a program of the
// same name that another user left in the shared folder is not what runs.
TEST_F(PopupActions, OpenWithoutTempNeverStartsWhatOthersPutInTheSharedFolder)
{
    const std::filesystem::path shared = ProgramDirectory() / "shared";
    std::filesystem::create_directory(shared);
    // The shared folder is writable by all with the sticky bit, so other users may leave files in
    // it.
    std::filesystem::permissions(shared, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const std::filesystem::path mark = Plant(shared / "run.sh");
    platform::SetEnv("TMPDIR", shared.string());
    platform::SetEnv("TEMP", "");
    AddChapter({{"run.sh", "echo archived"}});
    const std::filesystem::path opened = UseDesktop();
    PressEnterInArchive();
    SelectFile("RUN.SH");
    Script->AnswerBox(IDOK, "Success.");
    Form().FileOpen->UserClick();
    const std::filesystem::path own = shared / OwnFolderName();
    // The opener gets the file in the user's own folder, not the planted run.sh in the shared
    // folder beside it.
    EXPECT_EQ(WrittenSoon(opened), (own / "run.sh").string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(mark));
    struct stat info {};
    // lstat does not follow links, so the mode and owner checked are the folder's own; they must
    // be 0700 and this user's.
    ASSERT_EQ(lstat(own.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, geteuid());
}

// What may stand where this user's folder belongs, each with a program planted
// where "Open" would start the file, and why the folder is refused.
struct RefusedFolderCase {
    const char* name;
    // Builds whatever stands at the user's folder path; the second path is a real folder a link
    // can lead to.
    void (*plant)(const std::filesystem::path& own, const std::filesystem::path& elsewhere);
    const char* reason;
    // Giving a folder to another user needs root, so that case is skipped for other users.
    bool needsRoot;
};

void PrintTo(const RefusedFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

void OpenFolder(const std::filesystem::path& own, const std::filesystem::path&)
{
    std::filesystem::create_directory(own);
    std::filesystem::permissions(own, std::filesystem::perms::all);
}

void GroupFolder(const std::filesystem::path& own, const std::filesystem::path&)
{
    std::filesystem::create_directory(own);
    std::filesystem::permissions(own, std::filesystem::perms::owner_all | std::filesystem::perms::group_all);
}

void LinkedFolder(const std::filesystem::path& own, const std::filesystem::path& elsewhere)
{
    std::filesystem::create_directory_symlink(elsewhere, own);
}

void AnotherUsersFolder(const std::filesystem::path& own, const std::filesystem::path&)
{
    std::filesystem::create_directory(own);
    ASSERT_EQ(chown(own.c_str(), 4242, 4242), 0);
}

void FileInItsPlace(const std::filesystem::path& own, const std::filesystem::path&)
{
    std::ofstream(own) << "not a folder";
}

const RefusedFolderCase RefusedFolderCases[] = {
    {"WritableByAll", OpenFolder, "\" can be written by other users.", false},
    {"WritableByTheGroup", GroupFolder, "\" can be written by other users.", false},
    {"LinkToAnotherFolder", LinkedFolder, "\" is a link or a file, not a folder.", false},
    {"AnotherUsers", AnotherUsersFolder, "\" belongs to another user.", true},
    {"AFile", FileInItsPlace, "\" is a link or a file, not a folder.", false},
};

class OpenWithoutTemp : public PopupActions, public ::testing::WithParamInterface<RefusedFolderCase> {};

TEST_P(OpenWithoutTemp, RefusesAFolderThatIsNotThisUsersAlone)
{
    if (GetParam().needsRoot && geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
    const std::filesystem::path shared = ProgramDirectory() / "shared";
    const std::filesystem::path own = shared / OwnFolderName();
    const std::filesystem::path elsewhere = ProgramDirectory() / "elsewhere";
    std::filesystem::create_directory(shared);
    std::filesystem::create_directory(elsewhere);
    GetParam().plant(own, elsewhere);
    // is_directory follows links, so for the link case the mark lands in elsewhere through the
    // link. For a plain file in the folder's place, the program is planted in elsewhere.
    const std::filesystem::path mark = Plant(std::filesystem::is_directory(own) ? own / "run.sh" : elsewhere / "run.sh");
    platform::SetEnv("TMPDIR", shared.string());
    platform::SetEnv("TEMP", "");
    AddChapter({{"run.sh", "echo archived"}});
    PressEnterInArchive();
    SelectFile("RUN.SH");
    // Starts are counted after the listing, so the check below proves "Open" started JAR32 no
    // more.
    const std::size_t starts = Jar32Starts().size();
    const std::string text = "The temporary folder \"" + own.string() + GetParam().reason +
                             "\nThe file is neither extracted nor opened.";
    Script->AnswerBox(IDOK, text);
    Form().FileOpen->UserClick();
    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].text, text);
    EXPECT_EQ(Script->Boxes()[0].caption, "Error");
    EXPECT_EQ(Script->Boxes()[0].flags, MB_ICONSTOP | MB_OK);
    EXPECT_EQ(Jar32Starts().size(), starts);
    EXPECT_FALSE(std::filesystem::exists(mark));
    EXPECT_FALSE(Form().raCommandFull->Checked());
}

INSTANTIATE_TEST_SUITE_P(Folders, OpenWithoutTemp, ::testing::ValuesIn(RefusedFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupActions, ExtractWritesTheFileIntoTheSelectionFolder)
{
    AddChapter({{"docs/Readme.txt", "read me"}, {"a.txt", "a"}});
    const std::filesystem::path work = ProgramDirectory() / "work";
    std::filesystem::create_directory(work);
    Form().Directory->SetDirectory(work.string());
    PressEnterInArchive();
    Form().edContentMask->SetText("keep me");
    SelectFile("DOCS/README.TXT");
    Script->AnswerBox(IDOK, "Success.");
    Form().FileExtract->UserClick();
    EXPECT_TRUE(std::filesystem::exists(work / "Readme.txt"));
    EXPECT_FALSE(std::filesystem::exists(work / "a.txt"));
    EXPECT_EQ(Form().edContentMask->Text(), "keep me");
    EXPECT_TRUE(Form().raCommandExtract->Checked());
    ASSERT_FALSE(Jar32Starts().empty());
    // Only the selected file is extracted, on the Extract page, with its stored name as the one
    // argument after the archive.
    EXPECT_EQ(Jar32Starts().back(), "-\tJAR32.EXE\te\t" + ArchivePath().string() + "\tdocs/Readme.txt");
}

TEST_F(PopupActions, DeleteTakesTheChapterOutOfTheNextListing)
{
    AddChapter({{"a.txt", "one"}});
    AddChapter({{"a.txt", "two"}});
    AddChapter({{"a.txt", "three"}});
    PressEnterInArchive();
    Form().edContentMask->SetText("*.KEEP");
    Form().stChapter->UserSelectCell(0, 2);
    Script->AnswerBox(IDOK, "Success.");
    Form().ChapterDelete->UserClick();
    EXPECT_EQ(ChapterRows()[1], (std::vector<std::string>{"2", "Deleted", "", ""}));
    EXPECT_EQ(ChapterRows().size(), 3u);
    EXPECT_EQ(Form().edContentMask->Text(), "*.KEEP");
    EXPECT_TRUE(Form().raCommandDeleteChapter->Checked());
    const std::string archive = ArchivePath().string();
    const std::string listing = "-\tJAR32.EXE\tlt\t" + archive + "\tQuib.DMP";
    // The start list must be exactly: a listing, the chapter delete with chapter 2, then two more
    // listings.
    EXPECT_EQ(Jar32Starts(), (std::vector<std::string>{listing, "-\tJAR32.EXE\tdc\t" + archive + "\t2", listing,
                                                      listing}));
}

// Two stored names that differ only in case both show as "A.TXT"; each row opens
// and extracts its own file alone. The archive holds them in this order.
TEST_F(PopupActions, NamesThatDifferOnlyInCaseOpenAndExtractAlone)
{
    const struct {
        int row;
        const char* stored;
        const char* text;
    } cases[] = {
        {0, "A.TXT", "upper"},
        {1, "a.txt", "hello"},
    };
    AddChapter({{"A.TXT", "upper"}, {"a.txt", "hello"}});
    const std::filesystem::path work = ProgramDirectory() / "work";
    const std::filesystem::path temp = ProgramDirectory() / "temp";
    platform::SetEnv("TEMP", temp.string());
    const std::filesystem::path opened = UseDesktop();
    for (const auto& c : cases) {
        // Both folders and the log are emptied on each pass, so the other row's files cannot
        // satisfy the checks.
        std::filesystem::remove_all(work);
        std::filesystem::remove_all(temp);
        std::filesystem::remove(opened);
        std::filesystem::create_directories(work);
        Form().Directory->SetDirectory(work.string());
        PressEnterInArchive();
        EXPECT_EQ(FileColumn(colName), (std::vector<std::string>{"A.TXT", "A.TXT"}));
        Form().stFile->UserSelectCell(0, c.row);
        Script->AnswerBox(IDOK, "Success.");
        Form().FileExtract->UserClick();
        // Each row extracts one file, under its own stored spelling with its own contents.
        EXPECT_EQ(Names(work), std::vector<std::string>{c.stored}) << c.stored;
        EXPECT_EQ(Text(work / c.stored), c.text);
        Script->AnswerBox(IDOK, "Success.");
        Form().FileOpen->UserClick();
        EXPECT_EQ(Names(temp), std::vector<std::string>{c.stored}) << c.stored;
        EXPECT_EQ(WrittenSoon(opened), (temp / c.stored).string() + "\n");
        EXPECT_EQ(Text(temp / c.stored), c.text);
    }
}

// An earlier "Open" of another archive left its README.TXT in the temporary
// folder: this archive's readme.txt is the file shown.
TEST_F(PopupActions, OpenShowsTheFileItExtractedNotOneOfAnotherSpellingLeftBefore)
{
    const std::filesystem::path temp = ProgramDirectory() / "temp";
    std::filesystem::create_directory(temp);
    std::ofstream(temp / "README.TXT") << "another archive's";
    platform::SetEnv("TEMP", temp.string());
    AddChapter({{"readme.txt", "this archive's"}});
    const std::filesystem::path opened = UseDesktop();
    PressEnterInArchive();
    SelectFile("README.TXT");
    Script->AnswerBox(IDOK, "Success.");
    Form().FileOpen->UserClick();
    EXPECT_EQ(WrittenSoon(opened), (temp / "readme.txt").string() + "\n");
    EXPECT_EQ(Text(temp / "readme.txt"), "this archive's");
}

// JAR32 skips a file that stands there unless told to overwrite it: the file of
// an earlier "Open" is not what this one starts.
TEST_F(PopupActions, OpenStartsNoFileThatTheRunDidNotWrite)
{
    const std::filesystem::path temp = ProgramDirectory() / "temp";
    std::filesystem::create_directory(temp);
    const std::filesystem::path mark = Plant(temp / "run.sh");
    platform::SetEnv("TEMP", temp.string());
    AddChapter({{"run.sh", "echo archived"}});
    PressEnterInArchive();
    SelectFile("RUN.SH");
    // Two answers are queued in the order the boxes are expected: the run's own box first, then
    // the refusal.
    Script->AnswerBox(IDOK, "Warning.");
    Script->AnswerBox(IDOK, "The file \"run.sh\" was not extracted into the temporary folder, so it is not opened.");
    Form().FileOpen->UserClick();
    ASSERT_EQ(Script->Boxes().size(), 2u);
    EXPECT_EQ(Script->Boxes()[1].caption, "Error");
    EXPECT_EQ(Script->Boxes()[1].flags, MB_ICONSTOP | MB_OK);
    EXPECT_FALSE(std::filesystem::exists(mark));
}

// With Assume Yes the stored "a?.txt", read as a mask, would also overwrite the
// person's own ab.txt with the archive's.
TEST_F(PopupActions, ExtractOfAStoredNameWithAWildcardWritesThatFileAlone)
{
    AddChapter({{"a?.txt", "question"}, {"ab.txt", "archived"}});
    const std::filesystem::path work = ProgramDirectory() / "work";
    std::filesystem::create_directory(work);
    std::ofstream(work / "ab.txt") << "the person's own";
    Form().Directory->SetDirectory(work.string());
    PressEnterInArchive();
    SelectFile("A?.TXT");
    Form().raCommandExtract->SetChecked(true);
    Form().chYes->SetChecked(true);
    Script->AnswerBox(IDOK, "Success.");
    Form().FileExtract->UserClick();
    // The stored name is passed as it is, with -y; the person's ab.txt keeps its own text.
    EXPECT_EQ(Jar32Starts().back(), "-\tJAR32.EXE\te\t" + ArchivePath().string() + "\ta?.txt\t-y");
    EXPECT_EQ(Text(work / "ab.txt"), "the person's own");
    EXPECT_EQ(Text(work / "a?.txt"), "question");
}

// Published for the form reader, bound to no menu item: called by its name, it
// runs nothing and shows nothing.
TEST_F(PopupActions, FileDeleteIsPublishedAndDoesNothing)
{
    AddChapter({{"a.txt", "a"}});
    PressEnterInArchive();
    const std::vector<std::string> starts = Jar32Starts();
    const std::any* handler = Form().FindHandler("FileDeleteClick");
    ASSERT_NE(handler, nullptr);
    // The handler is stored as std::any and taken out as a std::function; a different stored type
    // would make any_cast throw. FileOpen is passed as the sender.
    std::any_cast<const std::function<void(TObject*)>&>(*handler)(Form().FileOpen);
    EXPECT_EQ(Jar32Starts(), starts);
    EXPECT_TRUE(Script->Boxes().empty());
    EXPECT_EQ(FileColumn(colName), (std::vector<std::string>{"A.TXT"}));
}

}  // namespace
