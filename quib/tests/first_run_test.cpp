// The first run, when the logo bitmap is missing: JAR32.EXE found on the PATH,
// by the search window in a tree of the test's own, or chosen by the user; the
// logo unpacked from the archive "BitMap" by the JAR32 stand-in.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/process.h"
#include "quib/files/search_window.h"
#include "quib/tests/quib_fixture.h"
#include "vcl/testing/case_names.h"

namespace fs = std::filesystem;

namespace {

const std::string kStandIn = std::string(QUIB_TOOLS_DIR) + "/JAR32.EXE";

// Folders end with "/"; a name ending in JAR32.EXE is a copy of the stand-in,
// any other file is empty.
void MakeTree(const fs::path& root, const std::vector<std::string>& entries)
{
    for (const std::string& entry : entries) {
        const fs::path path = root / entry;
        if (entry.ends_with("/")) {
            fs::create_directories(path);
            continue;
        }
        fs::create_directories(path.parent_path());
        if (entry.ends_with("JAR32.EXE")) fs::copy_file(kStandIn, path);
        else std::ofstream(path.string());
    }
}

class SearchTree {
public:
    SearchTree() : root_(fs::temp_directory_path() / ("quib-search-" + std::to_string(getpid()))) { fs::create_directory(root_); }
    ~SearchTree() { fs::remove_all(root_); }
    SearchTree(const SearchTree&) = delete;
    SearchTree& operator=(const SearchTree&) = delete;
    const fs::path& Root() const { return root_; }
    std::string Path(const std::string& entry) const { return (root_ / entry).string(); }
    // The search's own form of a folder: ending in "/".
    std::string Folder() const { return root_.string() + "/"; }

private:
    fs::path root_;
};

// A first run: the program directory holds the archive "BitMap" with the logo,
// and no logo. The pauses are recorded; each poll for the logo also gives the
// stand-in a moment of real time to write it.
class FirstRun : public QuibEnvironment {
protected:
    FirstRun()
    {
        FoundPath.clear();
        platform::SetSleepHandler([this](int milliseconds) {
            Pauses.push_back(milliseconds);
            Cursors.push_back(Screen->Cursor());
            if (milliseconds == 100) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        });
        const fs::path logo = ProgramDirectory() / "Nuv.BMP";
        EXPECT_EQ(platform::StartWait({kStandIn, "a", Archive().string(), logo.string()}).code, 0);
        logoSize_ = fs::file_size(logo);
        fs::remove(logo);
        fs::remove(Jar32LogFile());
    }

    fs::path Archive() const { return ProgramDirectory() / "BitMap"; }
    bool LogoUnpacked() const
    {
        const fs::path logo = ProgramDirectory() / "Nuv.BMP";
        return fs::exists(logo) && fs::file_size(logo) == logoSize_;
    }
    static void HideJar32FromThePath() { platform::SetEnv("PATH", "/nonexistent-quib-test-folder"); }

    // Detached starts log when they get to it; the test waits for the lines.
    std::vector<std::string> Jar32StartsOnceThere(std::size_t count) const
    {
        for (int i = 0; i < 1000 && Jar32Starts().size() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Jar32Starts();
    }

    // The next search window: searches the tree when search is set, then clicks
    // the continue button, whatever its caption.
    void WorkSearchWindow(const SearchTree& tree, bool search, const char* continueCaption)
    {
        Script->WorkModal([&tree, search, continueCaption](TForm& form) {
            auto& window = dynamic_cast<TFormSearch&>(form);
            EXPECT_EQ(window.Caption(), "Quib - First Time Execution");
            window.SearchRoot = tree.Folder();
            if (search) window.buSearch->UserClick();
            EXPECT_EQ(window.buContinue->Caption(), continueCaption);
            window.buContinue->UserClick();
        });
    }

    void ExpectNotFoundAndTerminated()
    {
        ASSERT_GE(Script->Boxes().size(), 1u);
        const MessageBoxRequest& box = Script->Boxes()[0];
        EXPECT_EQ(box.text,
                  "JAR32.EXE was not found\nat the specified location.\nQuib will terminate.\nPlease install Jar and try again.");
        EXPECT_EQ(box.caption, "First Time Execution");
        EXPECT_EQ(box.flags, MB_OK | MB_ICONSTOP);
        EXPECT_TRUE(Application->Terminated());
        EXPECT_FALSE(LogoUnpacked());
    }

    // QuibCreate goes on after a failed set-up, and the splash misses the logo.
    void AnswerNotFoundAndMissingLogo()
    {
        Script->AnswerBox(IDOK, "was not found");
        Script->AnswerBox(IDOK, "Cannot find");
    }

    std::vector<int> Pauses;
    std::vector<TCursor> Cursors;

private:
    std::uintmax_t logoSize_ = 0;
};

using LaterRun = QuibEnvironment;

TEST_F(LaterRun, LogoPresentMeansNothingToSetUp)
{
    CreateMainForm();
    EXPECT_TRUE(Jar32Starts().empty());
    EXPECT_TRUE(Script->Boxes().empty());
    EXPECT_EQ(Script->ModalCount(), 0);
    EXPECT_EQ(SleptMilliseconds, 3000);
}

// Each poll pauses 100 ms under the hourglass; the splash's pause comes after.
TEST_F(FirstRun, Jar32OnThePathUnpacksTheLogo)
{
    Script->AnswerBox(IDOK, "located on the path");
    CreateMainForm();

    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].text, "JAR32.EXE has been located on the path.\nPreparing Quib to run for the first time...");
    EXPECT_EQ(Script->Boxes()[0].caption, "First Time Execution");
    EXPECT_EQ(Script->Boxes()[0].flags, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(LogoUnpacked());
    EXPECT_EQ(fs::path(platform::CurrentDirectory()), ProgramDirectory());
    ASSERT_GE(Pauses.size(), 2u);
    EXPECT_EQ(Pauses.back(), 3000);
    for (std::size_t i = 0; i + 1 < Pauses.size(); ++i) {
        EXPECT_EQ(Pauses[i], 100);
        EXPECT_EQ(Cursors[i], crHourGlass);
    }
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(Script->ModalCount(), 0);

    std::vector<std::string> starts = Jar32StartsOnceThere(2);
    std::sort(starts.begin(), starts.end());
    const std::vector<std::string> expected = {"-\tJAR32.EXE", "-\tJAR32.EXE\te\t" + Archive().string()};
    EXPECT_EQ(starts, expected);
}

// The pause follows every try, the one that opens the file too.
TEST_F(FirstRun, WaitEndsOnceTheWriterHasFinished)
{
    const std::string file = (ProgramDirectory() / "growing").string();
    platform::WholeFileWriter writer(file);
    ASSERT_TRUE(writer.isOpen());
    int pauses = 0;
    platform::SetSleepHandler([&](int) {
        if (++pauses == 3) writer.close();
    });
    WaitForFile(file);
    EXPECT_EQ(pauses, 4);
}

// Without the archive the bitmap never comes: the start goes on, and the splash
// window reports the missing bitmap.
TEST_F(FirstRun, LogoThatNeverComesEndsTheWait)
{
    fs::remove(Archive());
    platform::SetSleepHandler([](int) {});
    Script->AnswerBox(IDOK, "located on the path");
    Script->AnswerBox(IDOK, "Cannot find");
    CreateMainForm();
    EXPECT_EQ(Script->Boxes().size(), 2u);
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(FirstRun, SearchFindsJar32AndItsFolderUnpacks)
{
    HideJar32FromThePath();
    SearchTree tree;
    MakeTree(tree.Root(), {"docs/readme.txt", "empty/", "tools/jar/JAR32.EXE"});
    WorkSearchWindow(tree, true, "&Continue");
    CreateMainForm();

    EXPECT_EQ(FoundPath, tree.Path("tools/jar/JAR32.EXE"));
    EXPECT_EQ(FormMain->edPath->Text(), tree.Path("tools/jar"));
    EXPECT_EQ(FormSearch, nullptr);
    EXPECT_TRUE(Script->Boxes().empty());
    EXPECT_TRUE(LogoUnpacked());
    EXPECT_EQ(Jar32Starts(), std::vector<std::string>{"-\t" + tree.Path("tools/jar/JAR32.EXE") + "\te\t" + Archive().string()});
}

TEST_F(FirstRun, SearchButtonWorksOncePerWindow)
{
    HideJar32FromThePath();
    SearchTree tree;
    MakeTree(tree.Root(), {"jar/JAR32.EXE"});
    Script->WorkModal([&tree](TForm& form) {
        auto& window = dynamic_cast<TFormSearch&>(form);
        window.SearchRoot = tree.Folder();
        EXPECT_TRUE(window.buSearch->Default());
        window.buSearch->UserClick();
        EXPECT_EQ(window.ModalResult(), mrNone);
        EXPECT_FALSE(window.buSearch->Enabled());
        EXPECT_FALSE(window.buSearch->Default());
        EXPECT_TRUE(window.buContinue->Enabled());
        EXPECT_TRUE(window.buContinue->Default());
        EXPECT_EQ(window.laSearch->Caption(), tree.Folder() + "jar/");
        window.buContinue->UserClick();
        EXPECT_EQ(window.ModalResult(), mrIgnore);
    });
    CreateMainForm();
    EXPECT_TRUE(LogoUnpacked());
}

TEST_F(FirstRun, SearchFindingNothingLeadsToTheManualChoice)
{
    HideJar32FromThePath();
    SearchTree tree;
    MakeTree(tree.Root(), {"docs/readme.txt"});
    const fs::path elsewhere = ProgramDirectory() / "chosen";
    MakeTree(elsewhere, {"JAR32.EXE"});
    WorkSearchWindow(tree, true, "&Manual Search");
    Script->AcceptFile((elsewhere / "JAR32.EXE").string());
    CreateMainForm();

    EXPECT_EQ(FoundPath, "");
    ASSERT_EQ(Script->FileDialogs().size(), 1u);
    EXPECT_EQ(Script->FileDialogs()[0].filter, "JAR32.EXE|JAR32.EXE");
    EXPECT_EQ(Script->FileDialogs()[0].fileName, "");
    EXPECT_EQ(FormMain->edPath->Text(), elsewhere.string());
    EXPECT_TRUE(LogoUnpacked());
}

// The search matches any name containing jar32.exe; a folder without JAR32.EXE
// itself is not run from, and the user is asked instead.
TEST_F(FirstRun, FoundNameThatIsNotJar32ItselfLeadsToTheManualChoice)
{
    HideJar32FromThePath();
    SearchTree tree;
    MakeTree(tree.Root(), {"old/OLDJAR32.EXE.txt"});
    WorkSearchWindow(tree, true, "&Continue");
    Script->CancelFileDialog();
    AnswerNotFoundAndMissingLogo();
    CreateMainForm();

    EXPECT_EQ(FoundPath, tree.Path("old/OLDJAR32.EXE.txt"));
    EXPECT_EQ(Script->FileDialogs().size(), 1u);
    ExpectNotFoundAndTerminated();
    EXPECT_TRUE(Jar32Starts().empty());
}

// Continue without a search leads straight to the open dialog; a cancel, or a
// folder without JAR32.EXE, ends the program.
TEST_F(FirstRun, ManualChoiceWithoutJar32EndsTheProgram)
{
    HideJar32FromThePath();
    SearchTree tree;
    const struct {
        const char* chosen;  // in the program directory; none for a cancel
        std::string folder;
    } cases[] = {{nullptr, ""}, {"Quib", ProgramDirectory().string()}};
    for (const auto& c : cases) {
        Script->ClearRecords();
        WorkSearchWindow(tree, false, "&Continue");
        if (c.chosen) Script->AcceptFile((ProgramDirectory() / c.chosen).string());
        else Script->CancelFileDialog();
        AnswerNotFoundAndMissingLogo();
        CreateMainForm();

        EXPECT_EQ(Script->FileDialogs().size(), 1u);
        EXPECT_EQ(FormMain->edPath->Text(), c.folder);
        ExpectNotFoundAndTerminated();
        EXPECT_TRUE(Jar32Starts().empty());
        FreeMainForm();
    }
}

struct SearchCase {
    const char* name;
    std::vector<std::string> entries;
    const char* found;  // relative to the tree; empty when nothing matches
};

void PrintTo(const SearchCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

const SearchCase kSearchCases[] = {
    {"ExactName", {"a/b/JAR32.EXE"}, "a/b/JAR32.EXE"},
    {"AnyCase", {"bin/Jar32.Exe"}, "bin/Jar32.Exe"},
    {"ContainedInALongerName", {"x/y/readme.txt", "x/OLDJAR32.EXE"}, "x/OLDJAR32.EXE"},
    {"FolderNameMatchesBeforeItsContents", {"tools/jar32.exe.d/JAR32.EXE"}, "tools/jar32.exe.d"},
    {"NothingThere", {"a/b/c.txt", "d/"}, ""},
};

class SearchWindow : public ::testing::Test {
protected:
    SearchWindow() { Application->CreateForm(FormSearch); }
    ~SearchWindow() override
    {
        delete FormSearch;
        FormSearch = nullptr;
    }
    SearchTree tree;
};

class SearchTrees : public SearchWindow, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTrees, FindsTheFirstEntryContainingTheName)
{
    MakeTree(tree.Root(), GetParam().entries);
    FormSearch->SearchRoot = tree.Folder();
    const std::string found = GetParam().found;
    EXPECT_EQ(FormSearch->FindFile("jar32.exe"), found.empty() ? "" : tree.Path(found));
}

INSTANTIATE_TEST_SUITE_P(Cases, SearchTrees, ::testing::ValuesIn(kSearchCases),
                         ::testing::PrintToStringParamName());

// Two links back to the top would make the search branch without end.
TEST_F(SearchWindow, LinksToFoldersAreNotGoneInto)
{
    MakeTree(tree.Root(), {"deep/er/", "other/"});
    fs::create_directory_symlink(tree.Root(), tree.Root() / "deep/er/up");
    fs::create_directory_symlink(tree.Root(), tree.Root() / "other/up");
    FormSearch->SearchRoot = tree.Folder();
    EXPECT_EQ(FormSearch->FindFile("jar32.exe"), "");
}

}  // namespace
