// Free-text values of the switch panels that hold a double quote or end in a
// backslash: each reaches JAR32 whole as a word of its own and comes back whole
// through a command change, a save and a reload. Each run has the password SECRET
// beside it, which nothing but JAR32's command line may show.
#include <filesystem>

#include "quib/tests/config_file_steps.h"
#include "quib/tests/switch_page_state.h"
#include "quib/tests/switch_steps.h"
#include "vcl/filectrl.h"

namespace {

struct QuotedValue {
    const char* name;
    std::string box;  // ticks the panel
    std::string edit;
    std::string prefix;
    std::string value;
    std::string written;  // the item as the switch text holds it
    bool afterPassword;   // the item stands after the password's
};

const QuotedValue kQuotedValues[] = {
    {"OutputWithAQuote", "chOutput", "edOutput", "-o", "/tmp/o\"ut", R"(-o"/tmp/o""ut")", false},
    {"OutputWithATrailingBackslash", "chOutput", "edOutput", "-o", R"(/tmp/out\)", R"(-o"/tmp/out\\")", false},
    {"WorkWithQuotesAndBlanks", "chWork", "edWork", "-w", "/tmp/My\"Dir/Sub \"x\" -r", R"(-w"/tmp/My""Dir/Sub ""x"" -r")",
     false},
    {"CommentFileWithBackslashesBeforeAQuote", "chFile", "edFile", "-z", R"(c\\"x\)", R"(-z"c\\\\""x\\")", false},
    {"ExcludeMaskWithAQuote", "chExclude", "edExcludeMask", "-x", "a\"b -g", R"(-x"a""b -g")", true},
};

void PrintTo(const QuotedValue& c, std::ostream* os)
{
    *os << c.name;
}

class QuotedValues : public QuibForm, public ::testing::WithParamInterface<QuotedValue> {
protected:
    QuotedValues()
    {
        std::filesystem::create_directory(Work());
        Form().Directory->SetDirectory(Work().string());
        Form().edArchive->SetText((Work() / "a.j").string());
        ApplySwitchSteps(Form(), {"chYes", GetParam().box, GetParam().edit + "=" + GetParam().value, "chPassword",
                                  "raPasswordSpecify", "edPassword=SECRET", "chVolume"});
    }

    std::filesystem::path Work() const { return ProgramDirectory() / "work"; }

    // The stand-in logs each backslash of a word doubled.
    static std::string Logged(const std::string& word)
    {
        std::string logged;
        for (const char c : word) logged += c == '\\' ? std::string("\\\\") : std::string(1, c);
        return logged;
    }

    // The words after the selection, as JAR32 gets them and as the status bar shows them.
    std::string Words() const
    {
        const std::string item = Logged(GetParam().prefix + GetParam().value);
        return GetParam().afterPassword ? "\t-y\t-gSECRET\t" + item + "\t-va" : "\t-y\t" + item + "\t-gSECRET\t-va";
    }
    std::string Shown() const
    {
        const std::string item = GetParam().written + " ";
        return GetParam().afterPassword ? " -y -g\"******\" " + item + "-va " : " -y " + item + "-g\"******\" -va ";
    }

    std::string StatusBar() const { return Form().StatusBar1->SimpleText(); }

    // Leaving Add Files stores its set.
    void StoreAddFilesSet() { Form().raCommandExtract->SetChecked(true); }

    void ExpectNoSwitchBox() const
    {
        for (const auto& box : Script->Boxes()) EXPECT_EQ(box.text.find("Failed to interpret"), std::string::npos) << box.text;
    }
};

TEST_P(QuotedValues, TheSwitchTextHoldsTheValueInTheFormJar32ReadsWhole)
{
    EXPECT_NE(Form().GetSwitch().find(" " + GetParam().written + " "), std::string::npos) << Form().GetSwitch();
}

// Waited for, and through the interpreter, which sees the value's quotes paired.
TEST_P(QuotedValues, Jar32GetsTheValueAndThePasswordAsWordsOfTheirOwn)
{
    Form().chSaveConfig->SetChecked(true);
    RunAddWaitedAndVisible([&] {
        ASSERT_EQ(Jar32Starts().size(), 1u);
        EXPECT_TRUE(Jar32Starts().front().ends_with(Words())) << Jar32Starts().front();
        EXPECT_TRUE(StatusBar().ends_with(Shown())) << StatusBar();
        EXPECT_EQ(FileText(ConfigFileName).find("SECRET"), std::string::npos);
    });
}

TEST_P(QuotedValues, ComingBackToTheCommandBringsItBackWithoutABox)
{
    const auto before = SwitchPageState(Form());
    const std::string switches = Form().GetSwitch();
    StoreAddFilesSet();
    Form().raCommandAddFile->SetChecked(true);
    ExpectNoSwitchBox();
    EXPECT_EQ(SwitchPageState(Form()), before);
    EXPECT_EQ(Form().GetSwitch(), switches);
    EXPECT_TRUE(StatusBar().ends_with(Shown())) << StatusBar();
}

TEST_P(QuotedValues, ASavedConfigurationBringsItBackWholeWithThePasswordPrompted)
{
    StoreAddFilesSet();
    const std::string file = (ProgramDirectory() / "mine.QCF").string();
    Form().SaveConfig(file);
    const std::string text = FileText(file);
    EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;

    FreeMainForm();
    InitialiseMainUnit();
    CreateMainForm();
    Script->AnswerBox(IDOK, "Unable to get details");
    Form().LoadConfig(file);
    StoreAddFilesSet();
    Form().raCommandAddFile->SetChecked(true);
    ExpectNoSwitchBox();
    EXPECT_EQ(dynamic_cast<TEdit*>(Form().FindComponent(GetParam().edit))->Text(), GetParam().value);
    EXPECT_TRUE(Form().raPasswordPrompt->Checked());
}

INSTANTIATE_TEST_SUITE_P(Values, QuotedValues, ::testing::ValuesIn(kQuotedValues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
