// Typed passwords reach JAR32 on its command line and nowhere else: every file
// Quib writes holds the Prompt form in their place, and the status bar and the
// password edits show them masked.
#include <filesystem>

#include "quib/switches/password_items.h"
#include "quib/tests/config_file_steps.h"
#include "quib/tests/switch_steps.h"
#include "vcl/filectrl.h"

namespace {

struct PasswordCase {
    const char* name;
    std::string switches;
    std::string prompted;
    std::string masked;
};

const PasswordCase PasswordCases[] = {
    {"NoPassword", "-r -o\"out\" ", "-r -o\"out\" ", "-r -o\"out\" "},
    {"Typed", "-g\"s3cret\" ", "-g? ", "-g\"******\" "},
    {"TypedNew", "-jg\"n3w\" ", "-jg? ", "-jg\"***\" "},
    {"BothBesideOthers", "-r -g\"old pw\" -jg\"new\" -va ", "-r -g? -jg? -va ", "-r -g\"******\" -jg\"***\" -va "},
    {"PromptStaysAsItIs", "-g? -jg? ", "-g? -jg? ", "-g? -jg? "},
    {"RemoveStaysAsItIs", "-jg- ", "-jg- ", "-jg- "},
    {"Empty", "-g\"\" ", "-g? ", "-g\"\" "},
    {"HoldingSwitchText", "-g\"-jg -r\" ", "-g? ", "-g\"******\" "},
    {"SwitchTextInsideAnotherValue", "-o\"a -g\" -g\"pw\" ", "-o\"a -g\" -g? ", "-o\"a -g\" -g\"**\" "},
    {"UnclosedQuote", "-g\"pw", "-g?", "-g\"**\""},
    {"TwoPasswordItems", "-g\"a\" -g\"bc\" ", "-g? -g? ", "-g\"*\" -g\"**\" "},
};

void PrintTo(const PasswordCase& c, std::ostream* os)
{
    *os << c.name;
}

class PasswordItems : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(PasswordItems, StoredAsPromptAndShownMasked)
{
    EXPECT_EQ(PasswordsPrompted(GetParam().switches), GetParam().prompted);
    EXPECT_EQ(PasswordsMasked(GetParam().switches), GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(Switches, PasswordItems, ::testing::ValuesIn(PasswordCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TypedPasswords : public QuibForm {
protected:
    TypedPasswords()
    {
        std::filesystem::create_directory(Work());
        Form().Directory->SetDirectory(Work().string());
        Form().edArchive->SetText((Work() / "a.j").string());
        ApplySwitchSteps(Form(), {"chPassword", "raPasswordSpecify", "edPassword=s3cret", "chNewPassword",
                                  "raNewPasswordSpecify", "edNewPassword=n3w pw"});
    }

    std::filesystem::path Work() const { return ProgramDirectory() / "work"; }

    // Leaving Add Files stores its set with both passwords.
    void StoreAddFilesSet() { Form().raCommandExtract->SetChecked(true); }

    static void ExpectPromptForms(const std::string& file)
    {
        const std::string text = FileText(file);
        EXPECT_NE(text.find("\nOptionsForCommand a=-g? -jg? \n"), std::string::npos) << text;
        EXPECT_EQ(text.find("s3cret"), std::string::npos) << file;
        EXPECT_EQ(text.find("n3w"), std::string::npos) << file;
    }

    std::string StatusBar() const { return Form().StatusBar1->SimpleText(); }
};

TEST_F(TypedPasswords, SaveConfigurationWritesThePromptForms)
{
    StoreAddFilesSet();
    const std::string file = (ProgramDirectory() / "mine.QCF").string();
    ConfigFileName = file;
    Form().SaveConfiguration1->UserClick();
    ExpectPromptForms(file);
    EXPECT_EQ(SwitchSets[0], "-g\"s3cret\" -jg\"n3w pw\" ");
}

TEST_F(TypedPasswords, CloseWritesThePromptFormsToTheChosenFileAndTheAutoSave)
{
    StoreAddFilesSet();
    const std::string chosen = (ProgramDirectory() / "chosen.QCF").string();
    Script->AnswerBox(IDYES, "Save Configuration");
    Script->AcceptFile(chosen);
    Form().Close();
    ExpectPromptForms(chosen);
    ExpectPromptForms((ProgramDirectory() / "Quib.QCF").string());
    EXPECT_EQ(FileText((ProgramDirectory() / "Quib.CFG").string()).find("s3cret"), std::string::npos);
}

TEST_F(TypedPasswords, Jar32GetsThemOnItsCommandLineWhileTheStatusBarMasksThem)
{
    Form().chSaveConfig->SetChecked(true);
    ForceJar32Exit(1);
    Script->AnswerBox(IDOK);
    Form().buGoClick(Form().raCommandAddFile);
    ASSERT_FALSE(Jar32Starts().empty());
    EXPECT_TRUE(Jar32Starts().front().ends_with("\t-gs3cret\t-jgn3w pw")) << Jar32Starts().front();
    EXPECT_TRUE(StatusBar().ends_with(" -g\"******\" -jg\"******\" ")) << StatusBar();
    EXPECT_EQ(StatusBar().find("s3cret"), std::string::npos);
    // The configuration written for the run holds the Prompt forms.
    ExpectPromptForms(ConfigFileName);
}

TEST_F(TypedPasswords, CommandChangeAndSwitchListShowThemMasked)
{
    StoreAddFilesSet();
    Form().raCommandAddFile->SetChecked(true);
    EXPECT_TRUE(StatusBar().ends_with(" -g\"******\" -jg\"******\" ")) << StatusBar();
    Form().tbListClick(nullptr);
    EXPECT_EQ(StatusBar(), "-g\"******\" -jg\"******\" ");
}

TEST_F(TypedPasswords, EditsKeepTheirMaskWhenASetBringsThemBack)
{
    StoreAddFilesSet();
    Form().raCommandAddFile->SetChecked(true);
    EXPECT_EQ(Form().edPassword->Text(), "s3cret");
    EXPECT_EQ(Form().edPassword->PasswordChar(), '*');
    EXPECT_EQ(Form().edNewPassword->PasswordChar(), '*');
}

}  // namespace
