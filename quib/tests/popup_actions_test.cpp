// The pop-up actions of the contents grids, end to end against the JAR32, CMD.EXE
// and NOTEPAD stand-ins: the file extracted, the chapter gone from the next
// listing, the extracted file handed to Notepad, and names refused that would
// lead out of the temporary folder.
#include <any>
#include <chrono>
#include <functional>
#include <iterator>
#include <thread>

#include "quib/tests/contents_fixture.h"
#include "vcl/filectrl.h"
#include "vcl/menus.h"

namespace {

constexpr int kExtractFullPath = 18;

class PopupActions : public ContentsForm {
protected:
    PopupActions()
    {
        for (const char* name : kTemporaryVariables) saved_.push_back(platform::GetEnv(name).value_or(""));
        Form().edArchive->SetText(ArchivePath().string());
    }
    ~PopupActions() override
    {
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
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << log << ".part\" && mv \"" << log
                              << ".part\" \"" << log << "\"\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        platform::SetEnv("PATH", folder.string() + ":" + platform::GetEnv("PATH").value_or(""));
        platform::SetEnv("DISPLAY", ":0");
        return folder / "opened.log";
    }

    // Notepad is started without waiting: its opener may write a little later.
    static std::string WrittenSoon(const std::filesystem::path& file)
    {
        for (int tries = 0; tries < 200 && !std::filesystem::exists(file); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void SelectFile(const std::string& name)
    {
        const std::vector<std::string> names = FileColumn(colName);
        const auto row = std::find(names.begin(), names.end(), name);
        ASSERT_NE(row, names.end()) << name;
        Form().stFile->UserSelectCell(0, static_cast<int>(row - names.begin()));
    }

private:
    static constexpr const char* kTemporaryVariables[] = {"TEMP", "TMPDIR"};
    std::vector<std::string> saved_;
};

TEST_F(PopupActions, OpenExtractsTheFileWithItsPathAndHandsItToNotepad)
{
    const std::filesystem::path fallback = ProgramDirectory() / "fallback";
    const struct {
        std::string temp;
        std::filesystem::path folder;
    } cases[] = {
        {(ProgramDirectory() / "temp").string(), ProgramDirectory() / "temp"},
        {"", fallback},
    };
    AddChapter({{"docs/Read Me & more.txt", "text"}, {"other.txt", "other"}});
    const std::filesystem::path opened = UseDesktop();
    platform::SetEnv("TMPDIR", fallback.string());
    for (const auto& c : cases) {
        platform::SetEnv("TEMP", c.temp);
        std::filesystem::remove(opened);
        PressEnterInArchive();
        Form().edContentMask->SetText("*.KEEP");
        SelectFile("DOCS/READ ME & MORE.TXT");
        Script->AnswerBox(IDOK, "Success.");
        Form().stFile->UserDblClick();
        const std::filesystem::path extracted = c.folder / "docs" / "Read Me & more.txt";
        EXPECT_TRUE(std::filesystem::exists(extracted)) << extracted;
        EXPECT_EQ(WrittenSoon(opened), extracted.string() + "\n");
        EXPECT_EQ(Form().edContentMask->Text(), "*.KEEP");
        EXPECT_TRUE(Form().raCommandFull->Checked());
        EXPECT_TRUE(Form().chOutput->Checked());
        EXPECT_EQ(Form().edOutput->Text(), "");
        EXPECT_EQ(SwitchSets[kExtractFullPath], "-o\"" + c.folder.string() + "\" ");
        ASSERT_FALSE(Jar32Starts().empty());
        EXPECT_EQ(Jar32Starts().back(), "-\tJAR32.EXE\tx\t" + ArchivePath().string() +
                                            "\tDOCS/READ ME & MORE.TXT\t-o" + c.folder.string());
    }
}

TEST_F(PopupActions, OpenRefusesANameThatLeadsOutOfTheTemporaryFolder)
{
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
        {"../EVIL.TXT", std::string("The file name \"../EVIL.TXT\" leads outside the temporary folder.") + neither},
        {"/ETC/PASSWD", std::string("The file name \"/ETC/PASSWD\" leads outside the temporary folder.") + neither},
        {"DOCS/../../EVIL.TXT",
         std::string("The file name \"DOCS/../../EVIL.TXT\" leads outside the temporary folder.") + neither},
        {"SAY \"HI\".TXT",
         std::string("The file name \"SAY \"HI\".TXT\" holds a double quote, which cannot be passed on to Notepad.") +
             neither},
    };
    platform::SetEnv("TEMP", (ProgramDirectory() / "temp").string());
    PressEnterInArchive();
    for (const auto& c : cases) {
        SelectFile(c.name);
        Script->ClearRecords();
        Script->AnswerBox(IDOK, c.text);
        Form().FileOpen->UserClick();
        ASSERT_EQ(Script->Boxes().size(), 1u) << c.name;
        EXPECT_EQ(Script->Boxes()[0].text, c.text);
        EXPECT_EQ(Script->Boxes()[0].caption, "Error");
        EXPECT_EQ(Script->Boxes()[0].flags, MB_ICONSTOP | MB_OK);
        EXPECT_FALSE(Form().raCommandFull->Checked()) << c.name;
    }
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
    std::filesystem::create_symlink(c.target, temp / c.link);
    platform::SetEnv("TEMP", temp.string());
    AddChapter({{"sub/pwn.txt", "written"}});
    PressEnterInArchive();
    SelectFile("SUB/PWN.TXT");
    const std::string refusal =
        "The file name \"SUB/PWN.TXT\" leads outside the temporary folder.\nThe file is neither extracted nor opened.";
    Script->AnswerBox(IDOK, c.refused ? refusal : "Success.");
    Form().FileOpen->UserClick();
    EXPECT_EQ(Jar32Starts().size(), c.refused ? 1u : 2u);
    EXPECT_EQ(std::filesystem::exists(temp / "real" / "pwn.txt"), !c.refused);
    EXPECT_FALSE(std::filesystem::exists(outside / "pwn.txt"));
    EXPECT_FALSE(std::filesystem::exists(outside / "none"));
    std::ifstream kept(outside / "sub");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

INSTANTIATE_TEST_SUITE_P(Links, OpenThroughLinks, ::testing::ValuesIn(LinkCases),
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
    EXPECT_EQ(Jar32Starts().back(), "-\tJAR32.EXE\te\t" + ArchivePath().string() + "\tDOCS/README.TXT");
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
    EXPECT_EQ(Jar32Starts(), (std::vector<std::string>{listing, "-\tJAR32.EXE\tdc\t" + archive + "\t2", listing,
                                                      listing}));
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
    std::any_cast<const std::function<void(TObject*)>&>(*handler)(Form().FileOpen);
    EXPECT_EQ(Jar32Starts(), starts);
    EXPECT_TRUE(Script->Boxes().empty());
    EXPECT_EQ(FileColumn(colName), (std::vector<std::string>{"A.TXT"}));
}

}  // namespace
