// Runs of REARJ through the window: a real conversion through the adapter over
// the real converter, the exit-code and start-failure messages, the log view.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "convert/tests/convert_fixture.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

class Run : public ConvertForm {
protected:
    Run()
    {
        const std::filesystem::path folder = ProgramDirectory() / "archives";
        std::filesystem::create_directory(folder);
        WriteFile(folder / "a.txt", "alpha");
        WriteFile(folder / "b.txt", "bravo");
        platform::SetCurrentDirectory(folder.string());
        EXPECT_EQ(platform::StartWait({"arj", "a", "small.ARJ", "a.txt", "b.txt"}).code, 0);
        std::filesystem::remove(folder / "a.txt");
        std::filesystem::remove(folder / "b.txt");
        Form().edArchive->SetText(Archive());
    }
    // REARJ runs in its own directory. The adapter takes every word beginning with
    // "/" for a switch, so the archive is named relative to that directory.
    static std::string Archive() { return "../archives/small.ARJ"; }
    std::filesystem::path Converted() const { return ProgramDirectory() / "archives" / "small.ZIP"; }
    // The files of the converted archive, unpacked into a folder of their own.
    std::filesystem::path Unpacked() const
    {
        const std::filesystem::path folder = ProgramDirectory() / "unpacked";
        platform::StartWait({"unzip", "-q", Converted().string(), "-d", folder.string()});
        return folder;
    }
    void ConvertToZip()
    {
        Form().raZIP->UserClick();
        Form().raZIP->UserDblClick();
    }
};

TEST_F(Run, ConvertsTheSourceArchiveToTheTargetFormatAndReportsSuccess)
{
    Script->AnswerBox(IDOK, "Success!");
    ConvertToZip();

    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].text, "Success!\n\nCheck \"Options|View Output\" to examine the error.");
    EXPECT_EQ(Script->Boxes()[0].caption, "Convert Execution Terminated");
    EXPECT_EQ(Script->Boxes()[0].flags, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(ReadFile(Unpacked() / "a.txt"), "alpha");
    EXPECT_EQ(ReadFile(Unpacked() / "b.txt"), "bravo");
    EXPECT_EQ(Form().StatusBar->SimpleText(),
              ReArjDirectory().string() + "/ReArj.EXE /tZIP \"" + Archive() + "\"");
    EXPECT_EQ(platform::CurrentDirectory(), ReArjDirectory().string());
}

TEST_F(Run, AVisibleRunGoesThroughTheInterpreterAndShowsNoBox)
{
    Form().ViewOutput->UserClick();
    ConvertToZip();

    EXPECT_TRUE(Script->Boxes().empty());
    EXPECT_TRUE(std::filesystem::exists(Converted()));
}

// The interpreter gets the archive name inside double quotes; a name that closes
// them must not make the rest of it a command of its own.
TEST_F(Run, AnArchiveNameCannotAddACommandToTheVisibleRun)
{
    const std::filesystem::path planted = ProgramDirectory() / "planted";
    Form().ViewOutput->UserClick();
    Form().edArchive->SetText("x\" & touch " + planted.string() + " & \"");
    ConvertToZip();

    EXPECT_FALSE(std::filesystem::exists(planted));
}

// A REARJ directory whose name holds a blank, waited for and in a visible console.
class RunFromAFolderWithABlank : public Run, public ::testing::WithParamInterface<bool> {
protected:
    RunFromAFolderWithABlank()
    {
        std::filesystem::create_directory(Folder());
        std::filesystem::copy_file(ReArjDirectory() / "ReArj.EXE", Folder() / "ReArj.EXE");
        std::filesystem::copy_file(ReArjDirectory() / "ReArj.CFG", Folder() / "ReArj.CFG");
        Form().edPath->SetText(Folder().string());
        if (GetParam()) Form().ViewOutput->UserClick();
    }
    std::filesystem::path Folder() const { return ProgramDirectory() / "Program Files"; }
};

TEST_P(RunFromAFolderWithABlank, ConvertsAndShowsTheProgramAsOneQuotedPiece)
{
    if (!GetParam()) Script->AnswerBox(IDOK, "Success!");
    ConvertToZip();

    EXPECT_TRUE(std::filesystem::exists(Converted()));
    EXPECT_EQ(Form().StatusBar->SimpleText(), "\"" + Folder().string() + "/ReArj.EXE\" /tZIP \"" + Archive() + "\"");
}

INSTANTIATE_TEST_SUITE_P(Runs, RunFromAFolderWithABlank, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Visible" : "Waited");
                         });

TEST_F(Run, AppendWithoutALogNameGivesTheBareSwitchAndAnEmptyView)
{
    Script->AnswerBox(IDOK, "Success!");
    Form().chLog->UserClick();
    ConvertToZip();

    EXPECT_TRUE(Form().raLogAppend->Checked());
    EXPECT_EQ(Form().riLog->Text(), "");
    EXPECT_TRUE(std::filesystem::exists(ReArjDirectory() / "ReArj.LOG"));
}

TEST_F(Run, OverwriteStartsAFreshLogThatTheViewThenShows)
{
    WriteFile(ReArjDirectory() / "conv.log", "an old run\n");
    Script->AnswerBox(IDOK, "Success!");
    Form().chLog->UserClick();
    Form().raLogOverwrite->UserClick();
    Form().edLog->SetText("conv.log");
    ConvertToZip();

    EXPECT_EQ(Form().riLog->Text(), ReadFile(ReArjDirectory() / "conv.log"));
    EXPECT_NE(Form().riLog->Text(), "");
    EXPECT_EQ(Form().riLog->Text().find("an old run"), std::string::npos);
}

// With Auto Save Current State ticked: no folder is named, so no ReArj.CFG is
// written before the run stops.
TEST_F(Run, AnEmptyReArjDirectoryEndsTheRunWithTheRangeErrorAndRunsNothing)
{
    const RootReArjConfig root;
    ASSERT_TRUE(Form().AutoSave->Checked());
    Form().edPath->SetText("");
    Script->AnswerBox(IDOK, "Range check error");
    ConvertToZip();

    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Form().StatusBar->SimpleText(), "/ReArj.EXE /tZIP \"" + Archive() + "\"");
    EXPECT_FALSE(std::filesystem::exists(Converted()));
    EXPECT_TRUE(root.Unchanged());
}

TEST_F(Run, AReArjThatCannotBeStartedIsAStartFailure)
{
    Form().edPath->SetText(ProgramDirectory().string());
    Script->AnswerBox(IDOK, "Path or file not found.");
    ConvertToZip();

    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].caption, "Convert Execution Error");
    EXPECT_EQ(Script->Boxes()[0].flags & MB_ICONMASK, MB_ICONSTOP);
}

struct ExitCase {
    int code;
    const char* text;
};

constexpr ExitCase kExitCases[] = {
    {1, "File not found."},
    {2, "Not a configured archive."},
    {3, "Target archive already exists."},
    {4, "Not enough disk space."},
    {5, "User skipped or user did not\nselect backup option."},
    {6, "Unpack error. Check the\nsource specification. Source\nmay be password protected."},
    {7, "Pack error. Check the\ntarget spccification."},
    {8, "Target cannot support directories."},
    {9, "Wrong file count."},
    {10, "Wrong byte count."},
    {11, "Internal archive REARJ error."},
    {12, "Rename archive error."},
    {13, "External command error (virus?)."},
    {14, "Window closed."},
    {255, "Window closed."},
};

// A REARJ that only ends with the code given.
void PlaceExitingReArj(const std::filesystem::path& folder, int code)
{
    const std::filesystem::path program = folder / "ReArj.EXE";
    WriteFile(program, "#!/bin/sh\nexit " + std::to_string(code) + "\n");
    chmod(program.c_str(), 0755);
}

TEST_F(Run, EveryExitCodeHasItsMessage)
{
    const std::filesystem::path folder = ProgramDirectory() / "exiting";
    std::filesystem::create_directory(folder);
    Form().edPath->SetText(folder.string());
    for (const ExitCase& c : kExitCases) {
        PlaceExitingReArj(folder, c.code);
        Script->ClearRecords();
        Script->AnswerBox(IDOK);
        Form().raZIP->UserDblClick();
        ASSERT_EQ(Script->Boxes().size(), 1u) << c.code;
        EXPECT_EQ(Script->Boxes()[0].text, std::string(c.text) + "\n\nCheck \"Options|View Output\" to examine the error.");
    }
}

// The source archive in a folder whose name holds a quote and command characters,
// and beside it a decoy where a lost quote would lead.
struct PickedAndDecoy {
    const char* name;
    std::string picked;
    std::string decoy;
};

const PickedAndDecoy kPickedAndDecoys[] = {
    {"Quote", "q\"d", "qd"},
    {"QuoteAndCommandCharacters", "w\"&x|y^%\xc3\xa9<z>", "w&x|y^%\xc3\xa9<z>"},
};

class RunOnAQuotedName : public Run,
                         public ::testing::WithParamInterface<std::tuple<PickedAndDecoy, bool>> {
protected:
    RunOnAQuotedName()
    {
        for (const std::filesystem::path& folder : {Picked(), Decoy()}) {
            std::filesystem::create_directory(folder);
            std::filesystem::copy_file(ProgramDirectory() / "archives" / "small.ARJ", folder / "small.ARJ");
        }
        Form().edArchive->SetText((Picked() / "small.ARJ").string());
        if (Visible()) Form().ViewOutput->UserClick();
    }
    std::filesystem::path Picked() const { return ProgramDirectory() / "archives" / std::get<0>(GetParam()).picked; }
    std::filesystem::path Decoy() const { return ProgramDirectory() / "archives" / std::get<0>(GetParam()).decoy; }
    static bool Visible() { return std::get<1>(GetParam()); }
};

TEST_P(RunOnAQuotedName, ConvertsAndDeletesThePickedArchiveAndLeavesTheDecoy)
{
    Form().chDelete->UserClick();
    if (!Visible()) Script->AnswerBox(IDOK, "Success!");
    ConvertToZip();

    EXPECT_TRUE(std::filesystem::exists(Picked() / "small.ZIP"));
    EXPECT_FALSE(std::filesystem::exists(Picked() / "small.ARJ"));
    EXPECT_TRUE(std::filesystem::exists(Decoy() / "small.ARJ"));
    EXPECT_FALSE(std::filesystem::exists(Decoy() / "small.ZIP"));
    if (!Visible()) {
        ASSERT_EQ(Script->Boxes().size(), 1u);
        EXPECT_TRUE(Script->Boxes()[0].text.starts_with("Success!"));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, RunOnAQuotedName, ::testing::Combine(::testing::ValuesIn(kPickedAndDecoys), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Visible" : "Waited");
                         });

// A REARJ that writes down the words it gets, one a line, in a folder whose name
// holds a blank, a quote and a backslash; every value of the window holds what
// would split it or end its quotes.
class EveryWordWhole : public Run, public ::testing::WithParamInterface<bool> {
protected:
    EveryWordWhole()
    {
        std::filesystem::create_directory(Folder());
        WriteFile(Folder() / "ReArj.EXE", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + Words().string() + "\"\n");
        chmod((Folder() / "ReArj.EXE").c_str(), 0755);
        Form().edPath->SetText(Folder().string());
        if (GetParam()) Form().ViewOutput->UserClick();
    }
    std::filesystem::path Folder() const { return ProgramDirectory() / "Re \"Arj\\"; }
    std::filesystem::path Words() const { return ProgramDirectory() / "words"; }
};

TEST_P(EveryWordWhole, ReachesReArjOnEitherRun)
{
    Form().edArchive->SetText("/tmp/a \"b\\ & touch PLANTED \\");
    Form().chExclude->UserClick(), Form().edExclude->SetText("a\"b  c\\ d&e");
    Form().chWork->UserClick(), Form().edWork->SetText("/w \"a\\");
    Form().chPre->UserClick(), Form().edPre->SetText("echo \"a\" & b\\");
    Form().chPost->UserClick(), Form().edPost->SetText("x");
    Form().chBackup->UserClick(), Form().chBackupDefault->UserClick(), Form().edBackup->SetText("\"b k\\");
    Form().chLog->UserClick(), Form().edLog->SetText("l\"o g&.log");
    if (!GetParam()) Script->AnswerBox(IDOK, "Success!");
    Form().raZIP->UserClick();
    Form().raZIP->UserDblClick();

    EXPECT_EQ(ReadFile(Words()), "/tZIP\n/xa\"b\n/xc\\\n/xd&e\n/w/w \"a\\\n/becho \"a\" & b\\\n/cx\n/u\"b k\\\n"
                                 "/ll\"o g&.log\n/tmp/a \"b\\ & touch PLANTED \\\n");
    EXPECT_FALSE(std::filesystem::exists(Folder() / "PLANTED"));
}

INSTANTIATE_TEST_SUITE_P(Runs, EveryWordWhole, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "Visible" : "Waited");
});

// Archives in the archives folder, each holding one file.
class RunOnNamedArchives : public Run {
protected:
    std::filesystem::path In(const std::string& name) const { return ProgramDirectory() / "archives" / name; }
    // packer: the command line that packs a.txt into the archive.
    void MakeArchive(const std::string& name, std::vector<std::string> packer) const
    {
        platform::SetCurrentDirectory(In("").string());
        WriteFile(In("a.txt"), name);
        packer.push_back(name);
        packer.push_back("a.txt");
        EXPECT_EQ(platform::StartWait(packer).code, 0) << name;
        std::filesystem::remove(In("a.txt"));
    }
    void MakeArj(const std::string& name) const { MakeArchive(name, {"arj", "a", "-y"}); }
    void ConvertAndDelete(const std::string& archive, TRadioButton* target) const
    {
        Form().edArchive->SetText("../archives/" + archive);
        if (!Form().chDelete->Checked()) Form().chDelete->UserClick();
        target->UserClick();
        target->UserDblClick();
    }
};

// Most archives carry their extension in lower case; REARJ finds the format in any
// case, and the converted archive is named with the format's name.
TEST_F(RunOnNamedArchives, AnExtensionInAnyCaseConvertsAndTheOriginalIsDeleted)
{
    const struct {
        const char* archive;
        bool zip;
        const char* converted;
    } cases[] = {
        {"low.zip", true, "low.ARJ"},   {"mixed.Zip", true, "mixed.ARJ"},
        {"upper.ZIP", true, "upper.ARJ"}, {"low.arj", false, "low.ZIP"},
    };
    for (const auto& c : cases) {
        if (c.zip)
            MakeArchive(c.archive, {"zip", "-q"});
        else
            MakeArj(c.archive);
        Script->ClearRecords();
        Script->AnswerBox(IDOK, "Success!");
        ConvertAndDelete(c.archive, c.zip ? Form().raARJ : Form().raZIP);

        EXPECT_EQ(Form().grSource->Caption(), c.zip ? "Source (ZIP)" : "Source (ARJ)") << c.archive;
        EXPECT_EQ(Script->Boxes().size(), 1u) << c.archive;
        EXPECT_FALSE(std::filesystem::exists(In(c.archive))) << c.archive;
        ASSERT_TRUE(std::filesystem::exists(In(c.converted))) << c.archive;
        EXPECT_EQ(platform::StartWait({c.zip ? "arj" : "unzip", c.zip ? "t" : "-t", In(c.converted).string()}).code, 0)
            << c.archive;
    }
}

// The adapter repeats formats under other spellings only while REARJ reads them
// all: with every format configured, the spelling of the archive named still fits.
TEST_F(RunOnNamedArchives, EveryFormatConfiguredStillConvertsTheSpellingNamed)
{
    std::string configuration;
    for (int slot = 0; slot < NamedFormatCount; ++slot) {
        const bool zip = FormatNames[slot] == "ZIP";
        const bool arj = FormatNames[slot] == "ARJ";
        configuration += FormatNames[slot] + "\n " +
                         (zip ? "zip -r \"%s\" . -i *\n unzip \"%s\"\n D\n"
                          : arj ? "arj a -r -y \"%s\"\n arj x -y \"%s\"\n D\n"
                                : "false \"%s\"\n false \"%s\"\n D\n");
    }
    WriteFile(ReArjDirectory() / "ReArj.CFG", configuration);
    Form().LoadReArj();
    MakeArchive("every.zIp", {"zip", "-q"});
    Script->AnswerBox(IDOK, "Success!");
    ConvertAndDelete("every.zIp", Form().raARJ);

    EXPECT_TRUE(std::filesystem::exists(In("every.ARJ")));
    EXPECT_FALSE(std::filesystem::exists(In("every.zIp")));
}

// REARJ reads "?" as a pattern: with a file of exactly the name typed beside others
// it matches, all would be converted and deleted. A pattern typed on purpose,
// naming no file, converts every archive it matches.
TEST_F(RunOnNamedArchives, ANameThatIsAFileAndAPatternOfOthersIsRefused)
{
    for (const char* name : {"x?.ARJ", "xy.ARJ", "xz.ARJ"}) MakeArj(name);
    Script->AnswerBox(IDOK, "as a pattern that matches other archives");
    ConvertAndDelete("x?.ARJ", Form().raZIP);

    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].text,
              "REARJ reads the source archive's name\n../archives/x?.ARJ\nas a pattern that matches other archives "
              "besides this file, and would convert them all.\n\nREARJ was not started.");
    EXPECT_EQ(Script->Boxes()[0].caption, "Convert Execution Error");
    EXPECT_EQ(Script->Boxes()[0].flags, MB_OK | MB_ICONSTOP);
    for (const char* name : {"x?.ARJ", "xy.ARJ", "xz.ARJ"}) EXPECT_TRUE(std::filesystem::exists(In(name))) << name;
    for (const char* name : {"x?.ZIP", "xy.ZIP", "xz.ZIP"}) EXPECT_FALSE(std::filesystem::exists(In(name))) << name;

    std::filesystem::remove(In("x?.ARJ"));
    Script->ClearRecords();
    Script->AnswerBox(IDOK, "Success!");
    ConvertAndDelete("x?.ARJ", Form().raZIP);
    EXPECT_EQ(Script->Boxes().size(), 1u);
    for (const char* name : {"xy", "xz"}) {
        EXPECT_TRUE(std::filesystem::exists(In(name + std::string(".ZIP")))) << name;
        EXPECT_FALSE(std::filesystem::exists(In(name + std::string(".ARJ")))) << name;
    }
}

// Alone, or matching only itself, the file is converted as named; with Recurse
// Subdirectories the pattern's matches below count too.
TEST_F(RunOnNamedArchives, APatternThatMatchesOnlyTheFileItNamesConverts)
{
    MakeArj("x*.ARJ");
    MakeArj("other.ARJ");
    std::filesystem::create_directory(In("below"));
    MakeArj("below/xb.ARJ");
    Script->AnswerBox(IDOK, "Success!");
    ConvertAndDelete("x*.ARJ", Form().raZIP);
    EXPECT_TRUE(std::filesystem::exists(In("x*.ZIP")));
    EXPECT_TRUE(std::filesystem::exists(In("below/xb.ARJ")));

    MakeArj("x*.ARJ");
    Form().chRecurse->UserClick();
    Script->ClearRecords();
    Script->AnswerBox(IDOK, "REARJ was not started.");
    ConvertAndDelete("x*.ARJ", Form().raZIP);
    EXPECT_EQ(Script->Boxes().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(In("below/xb.ARJ")));
    EXPECT_TRUE(std::filesystem::exists(In("x*.ARJ")));
}

TEST_F(Run, TheMissingArchiveIsReportedByTheRealConverter)
{
    Form().edArchive->SetText("../archives/missing.ARJ");
    Script->AnswerBox(IDOK, "File not found.");
    ConvertToZip();

    EXPECT_EQ(Script->Boxes().size(), 1u);
}

}  // namespace
