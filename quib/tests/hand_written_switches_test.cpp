// Switch sets written by hand into a JAR configuration file: each value is the rest
// of the word JAR32 reads it from, with its case and without a blank it did not
// have; a -g inside a folder's name is no password; switch letters count in any
// case; and the set read back compares equal with the panels that show it, through
// a command change, a save and a reload, and a run.
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/process.h"
#include "quib/tests/config_file_steps.h"

namespace {

struct HandWrittenSet {
    const char* name;
    std::string line;    // Add Files' switches as the file gives them
    std::string stored;  // its set once read
    std::string edit;    // the edit that shows the value
    std::string shown;
    std::string words;   // what JAR32 receives after the selection, tab-separated
                         // (empty: what it received before)
};

const HandWrittenSet kHandWrittenSets[] = {
    {"OutputHoldingMinusG", "-y -o/tmp/my-gallery", "-y -o\"/tmp/my-gallery\" ", "edOutput", "/tmp/my-gallery",
     "\t-y\t-o/tmp/my-gallery"},
    {"WorkHoldingMinusGInCapitals", "-w/tmp/Big-Gun", "-w\"/tmp/Big-Gun\" ", "edWork", "/tmp/Big-Gun",
     "\t-w/tmp/Big-Gun"},
    {"PlainFolder", "-y -o/tmp/plainfolder", "-y -o\"/tmp/plainfolder\" ", "edOutput", "/tmp/plainfolder",
     "\t-y\t-o/tmp/plainfolder"},
    {"CapitalSwitchLettersBeforeAMixedCaseFolder", "-Y -O/Tmp/Out", "-y -o\"/Tmp/Out\" ", "edOutput", "/Tmp/Out",
     "\t-y\t-o/Tmp/Out"},
    {"BlanksAndTabsBetweenItems", "-y \t -O\"/Out Dir\"", "-y -o\"/Out Dir\" ", "edOutput", "/Out Dir", ""},
    {"QuotedPartsOfOneValue", "-o/Out\" \"Dir\\\"s", "-o\"/Out Dir\"\"s\" ", "edOutput", "/Out Dir\"s",
     "\t-o/Out Dir\"s"},
    {"StripWordInAnyCase", "-zNul", "-zNUL ", "edFile", "", ""},
    {"AdvancedValue", "-y -X*.Bak", "-y -x\"*.Bak\" ", "edExcludeMask", "*.Bak", "\t-y\t-x*.Bak"},
};

void PrintTo(const HandWrittenSet& c, std::ostream* os)
{
    *os << c.name;
}

class HandWrittenSets : public QuibForm, public ::testing::WithParamInterface<HandWrittenSet> {
protected:
    HandWrittenSets()
    {
        std::filesystem::create_directory(Work());
        Form().Directory->SetDirectory(Work().string());
        Form().edArchive->SetText((Work() / "a.j").string());
        Form().raCommandAddFile->SetChecked(true);
        std::ofstream(File()) << "OptionsForCommand a=" << GetParam().line << "\r\n";
        Form().LoadConfig(File());
    }

    std::filesystem::path Work() const { return ProgramDirectory() / "work"; }
    std::string File() const { return (ProgramDirectory() / "hand.QCF").string(); }

    void ExpectShown() const
    {
        EXPECT_TRUE(Script->Boxes().empty()) << Script->Boxes().front().text;
        EXPECT_EQ(dynamic_cast<TEdit*>(Form().FindComponent(GetParam().edit))->Text(), GetParam().shown);
        EXPECT_EQ(Form().GetSwitch(), GetParam().stored);
    }
};

TEST_P(HandWrittenSets, ReadIntoThePanelsAsJar32ReadsThem)
{
    EXPECT_EQ(SwitchSets[0], GetParam().stored);
    ExpectShown();
}

TEST_P(HandWrittenSets, LeavingTheCommandFindsNothingChanged)
{
    Form().raCommandExtract->SetChecked(true);
    EXPECT_FALSE(SwitchSetsModified);
    EXPECT_EQ(LastAlteredCommand, -1);
    Form().raCommandAddFile->SetChecked(true);
    ExpectShown();
}

TEST_P(HandWrittenSets, ASaveWritesThemSoThatTheyReadTheSameAgain)
{
    const std::string saved = (ProgramDirectory() / "saved.QCF").string();
    Form().SaveConfig(saved);
    EXPECT_NE(FileText(saved).find("\nOptionsForCommand a=" + GetParam().stored + "\n"), std::string::npos);

    FreeMainForm();
    InitialiseMainUnit();
    CreateMainForm();
    Form().raCommandAddFile->SetChecked(true);
    Script->AnswerBox(IDOK, "Unable to get details");
    Form().LoadConfig(saved);
    EXPECT_EQ(SwitchSets[0], GetParam().stored);
    EXPECT_EQ(dynamic_cast<TEdit*>(Form().FindComponent(GetParam().edit))->Text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Lines, HandWrittenSets, ::testing::ValuesIn(kHandWrittenSets),
                         [](const auto& info) { return std::string(info.param.name); });

using HandWrittenRuns = HandWrittenSets;

TEST_P(HandWrittenRuns, Jar32GetsEachValueAsWritten)
{
    RunAddWaitedAndVisible([&] {
        ASSERT_EQ(Jar32Starts().size(), 1u);
        EXPECT_TRUE(Jar32Starts().front().ends_with(GetParam().words)) << Jar32Starts().front();
    });
}

std::vector<HandWrittenSet> ChangedRuns()
{
    std::vector<HandWrittenSet> runs;
    for (const HandWrittenSet& set : kHandWrittenSets)
        if (!set.words.empty()) runs.push_back(set);
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Lines, HandWrittenRuns, ::testing::ValuesIn(ChangedRuns()),
                         [](const auto& info) { return std::string(info.param.name); });

using HandWrittenFolders = QuibForm;

// A real extraction into a folder whose name holds -g, as the line names it.
TEST_F(HandWrittenFolders, ExtractWritesIntoTheFolderTheLineNames)
{
    const std::filesystem::path work = ProgramDirectory() / "work";
    const std::filesystem::path target = ProgramDirectory() / "my-games";
    std::filesystem::create_directory(work);
    std::ofstream(work / "alpha.txt") << "alpha";
    std::ofstream(work / "beta.txt") << "beta";
    std::filesystem::current_path(work);
    ASSERT_EQ(platform::StartWait({"JAR32.EXE", "a", "games.j", "alpha.txt", "beta.txt"}).code, 0);
    const std::string file = (ProgramDirectory() / "games.QCF").string();
    std::ofstream(file) << "OptionsForCommand e=-y -o" << target.string() << "\r\n";
    Form().Directory->SetDirectory(work.string());
    Form().edArchive->SetText("games.j");
    Form().raCommandExtract->SetChecked(true);
    Form().LoadConfig(file);
    EXPECT_EQ(Form().edOutput->Text(), target.string());
    EXPECT_FALSE(Form().chPassword->Checked());

    Script->AnswerBox(IDOK, "Success.");
    Form().buGoClick(Form().raCommandExtract);
    EXPECT_EQ(FileText((target / "alpha.txt").string()), "alpha");
    EXPECT_EQ(FileText((target / "beta.txt").string()), "beta");
    for (const auto& entry : std::filesystem::directory_iterator(ProgramDirectory())) {
        if (entry.path().filename().string().starts_with("my-g")) {
            EXPECT_EQ(entry.path(), target);
        }
    }
}

// The password beside a folder holding -g is the one item saved in its Prompt
// form and masked on the screen; the folder stays as it is.
TEST_F(HandWrittenFolders, OnlyTheRealPasswordIsPromptedAndMasked)
{
    const std::string file = (ProgramDirectory() / "hand.QCF").string();
    std::ofstream(file) << "OptionsForCommand a=-y -o/tmp/my-gallery -GSecret\r\n";
    Form().raCommandAddFile->SetChecked(true);
    Form().LoadConfig(file);
    EXPECT_EQ(SwitchSets[0], "-y -o\"/tmp/my-gallery\" -g\"Secret\" ");
    EXPECT_EQ(Form().edPassword->Text(), "Secret");
    Form().tbListClick(nullptr);
    EXPECT_EQ(Form().StatusBar1->SimpleText(), "-y -o\"/tmp/my-gallery\" -g\"******\" ");
    const std::string saved = (ProgramDirectory() / "saved.QCF").string();
    Form().SaveConfig(saved);
    EXPECT_NE(FileText(saved).find("\nOptionsForCommand a=-y -o\"/tmp/my-gallery\" -g? \n"), std::string::npos);
    EXPECT_EQ(FileText(saved).find("Secret"), std::string::npos);
}

}  // namespace
