// Typed passwords reach JAR32 on its command line and nowhere else: every file
// Quib writes holds the Prompt form in their place, and the status bar and the
// password edits show them masked.
#include <filesystem>
#include <fstream>

#include "platform/process.h"
#include "quib/switches/password_items.h"
#include "quib/tests/config_file_steps.h"
#include "quib/tests/switch_page_state.h"
#include "quib/tests/switch_steps.h"
#include "vcl/filectrl.h"

namespace {

// One switch string with its two rewritten forms. The prompted form replaces each -g or -jg
// password with "?". The masked form quotes the password with one '*' per character; -g? and -jg-
// stay as written in both.
struct PasswordCase {
    const char* name;
    std::string switches;
    std::string prompted;
    std::string masked;
};

// Worked rows: "QuoteInside" -g"ab""TAIL" masks to seven stars (a, b, one quote, T, A, I, L).
// "ChoiceCharactersStartingAPassword" shows that -g?SECRET counts as a seven-character password,
// not as the prompt choice.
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
    {"QuoteInside", "-g\"ab\"\"TAIL\" -r ", "-g? -r ", "-g\"*******\" -r "},
    {"MinusAfterQuote", "-jg\"a\"\"-r\" -va ", "-jg? -va ", "-jg\"****\" -va "},
    {"QuoteAndBlanks", "-g\"a \"\" b\" -jg\"\"\"\" ", "-g? -jg? ", "-g\"*****\" -jg\"*\" "},
    {"BackslashesBeforeQuotes", R"(-g"a\\""b\\" -y )", "-g? -y ", "-g\"*****\" -y "},
    {"QuotedPartsOfOneWord", "-g\"a\"b\"c\" -y ", "-g? -y ", "-g\"***\" -y "},
    {"Unquoted", "-gSECRET -y ", "-g? -y ", "-g\"******\" -y "},
    {"UnquotedNewBesideTheOtherChoices", "-jgNEW -jg- -jg? -g? ", "-jg? -jg- -jg? -g? ",
     "-jg\"***\" -jg- -jg? -g? "},
    {"BarePrefix", "-g -y ", "-g? -y ", "-g\"\" -y "},
    {"AfterAValueWithAnEscapedQuote", R"(-o"a\"b" -gSECRET -y )", R"(-o"a\"b" -g? -y )",
     R"(-o"a\"b" -g"******" -y )"},
    {"ChoiceCharactersStartingAPassword", "-g?SECRET -jg-NEW -jg? ", "-g? -jg? -jg? ",
     "-g\"*******\" -jg\"****\" -jg? "},
    {"GluedToASwitchBeforeIt", "-jx-gSECRET -y ", "-jx-g? -y ", "-jx-g\"******\" -y "},
    {"UnquotedThenAQuotedPart", "-gSE\"C R\"ET -y ", "-g? -y ", "-g\"*******\" -y "},
};

void PrintTo(const PasswordCase& c, std::ostream* os)
{
    *os << c.name;
}

class PasswordItems : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(PasswordItems, StoredAsPromptAndShownMasked)
{
    // Both functions take only a string, so this suite needs no form and uses plain TestWithParam.
    EXPECT_EQ(PasswordsPrompted(GetParam().switches), GetParam().prompted);
    EXPECT_EQ(PasswordsMasked(GetParam().switches), GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(Switches, PasswordItems, ::testing::ValuesIn(PasswordCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Fixture: a work folder becomes the directory and a.j inside it the archive. The switch steps
// then tick both password boxes, choose Specify and type "s3cret" and "n3w pw".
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

    // The file must hold the Add Files line with both prompt forms and neither typed password.
    // Searching "n3w" rather than "n3w pw" also catches a partly written one.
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
    // Only what is written is rewritten: the set in memory still holds both typed passwords,
    // quoted.
    EXPECT_EQ(SwitchSets[0], "-g\"s3cret\" -jg\"n3w pw\" ");
}

TEST_F(TypedPasswords, CloseWritesThePromptFormsToTheChosenFileAndTheAutoSave)
{
    StoreAddFilesSet();
    const std::string chosen = (ProgramDirectory() / "chosen.QCF").string();
    // Close asks to save. The queued Yes and chosen file lead to a save there, and the auto-saved
    // Quib.QCF and Quib.CFG are checked too.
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
    // JAR32's exit is forced to 1, and the box that follows is answered with OK.
    ForceJar32Exit(1);
    Script->AnswerBox(IDOK);
    Form().buGoClick(Form().raCommandAddFile);
    ASSERT_FALSE(Jar32Starts().empty());
    // Each start is logged as tab-separated arguments. The passwords are glued to their prefixes
    // without quotes, and "n3w pw" stays one argument despite its blank. Both mask to six stars,
    // because both are six characters long.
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
    // The switch list view puts the bare switch string on the status bar, still masked.
    Form().tbListClick(nullptr);
    EXPECT_EQ(StatusBar(), "-g\"******\" -jg\"******\" ");
}

TEST_F(TypedPasswords, EditsKeepTheirMaskWhenASetBringsThemBack)
{
    StoreAddFilesSet();
    Form().raCommandAddFile->SetChecked(true);
    EXPECT_EQ(Form().edPassword->Text(), "s3cret");
    // The restored text goes back into edits that keep '*' as their PasswordChar.
    EXPECT_EQ(Form().edPassword->PasswordChar(), '*');
    EXPECT_EQ(Form().edNewPassword->PasswordChar(), '*');
}

// Passwords that hold what ends a quoted value or starts a switch. Each holds
// SECRET, which nothing but JAR32's command line may show.
struct TrickyPassword {
    const char* name;
    std::vector<std::string> panel;  // the steps that choose Specify
    // Name of the edit that receives the case's password.
    std::string edit;
    // "-g" or "-jg"; it begins the expected logged, masked and prompt forms.
    std::string prefix;
    std::string password;
};

const TrickyPassword TrickyPasswords[] = {
    {"QuoteBeforeTheTail", {"chPassword"}, "edPassword", "-g", "ab\"SECRETTAIL"},
    {"Blanks", {"chPassword"}, "edPassword", "-g", " SECRET TAIL "},
    {"MinusAfterAQuote", {"chPassword"}, "edPassword", "-g", "ab\"-rSECRET"},
    {"QuoteBlankMinus", {"chPassword"}, "edPassword", "-g", "x\" -y \"SECRET"},
    {"Backslashes", {"chPassword"}, "edPassword", "-g", R"(SECRET\"TAIL\)"},
    {"QuoteBeforeCommandSyntax", {"chPassword"}, "edPassword", "-g", "a\"&SECRET|x"},
    {"NewQuoteBeforeTheTail", {"chNewPassword"}, "edNewPassword", "-jg", "ab\"SECRETTAIL"},
    {"NewMinusAfterAQuote", {"chNewPassword"}, "edNewPassword", "-jg", "n\"-jg\"SECRET -va"},
};

void PrintTo(const TrickyPassword& c, std::ostream* os)
{
    *os << c.name;
}

class TrickyPasswordRuns : public TypedPasswords, public ::testing::WithParamInterface<TrickyPassword> {
protected:
    // The password between switches before and after it, so that a piece of it
    // taken for a switch, or a switch taken into it, shows.
    TrickyPasswordRuns()
    {
        // These steps run after the fixture's own, so the expected lines below hold only this
        // case's password, with -y before it and -va after it.
        ApplySwitchSteps(Form(), {"!chPassword", "!chNewPassword", "chYes"});
        ApplySwitchSteps(Form(), GetParam().panel);
        ApplySwitchSteps(Form(), {GetParam().edit + "=" + GetParam().password, "chVolume"});
    }

    // The stand-in logs each backslash of a word doubled.
    std::string Logged() const
    {
        std::string logged = GetParam().prefix;
        for (const char c : GetParam().password) logged += c == '\\' ? std::string("\\\\") : std::string(1, c);
        return logged;
    }

    std::string Masked() const
    {
        // One '*' per byte of the password, quoted and followed by a blank; " SECRET TAIL " (13
        // characters) gives -g"*************" .
        return GetParam().prefix + "\"" + std::string(GetParam().password.size(), '*') + "\" ";
    }
};

// Waited for, and through the interpreter, which sees the password's quotes
// paired and so takes none of its characters for command syntax.
TEST_P(TrickyPasswordRuns, Jar32GetsItWholeWhileTheStatusBarMasksIt)
{
    RunAddWaitedAndVisible([&] {
        ASSERT_EQ(Jar32Starts().size(), 1u);
        // Exactly one start is expected. It must end with -y, the whole password and -va as
        // separate tab-separated arguments, so no piece of the password was split off and no
        // switch was taken into it.
        EXPECT_TRUE(Jar32Starts().front().ends_with("\t-y\t" + Logged() + "\t-va")) << Jar32Starts().front();
        EXPECT_TRUE(StatusBar().ends_with(" -y " + Masked() + "-va ")) << StatusBar();
    });
}

TEST_P(TrickyPasswordRuns, ComingBackToTheCommandBringsItBackWithoutABox)
{
    // The page state and switch string are taken before leaving Add Files. Coming back must
    // rebuild both exactly, without any box, so the stored set reads back as the same password.
    const auto before = SwitchPageState(Form());
    const std::string switches = Form().GetSwitch();
    StoreAddFilesSet();
    Form().raCommandAddFile->SetChecked(true);
    EXPECT_TRUE(Script->Boxes().empty());
    EXPECT_EQ(SwitchPageState(Form()), before);
    EXPECT_EQ(Form().GetSwitch(), switches);
    EXPECT_TRUE(StatusBar().ends_with(" -y " + Masked() + "-va ")) << StatusBar();
}

TEST_P(TrickyPasswordRuns, SaveConfigurationHoldsThePromptAlone)
{
    StoreAddFilesSet();
    const std::string file = (ProgramDirectory() / "mine.QCF").string();
    ConfigFileName = file;
    Form().SaveConfiguration1->UserClick();
    const std::string text = FileText(file);
    // The stored Add Files line holds the prefix with "?" between -y and -va, and SECRET appears
    // nowhere in the file.
    EXPECT_NE(text.find("\nOptionsForCommand a=-y " + GetParam().prefix + "? -va \n"), std::string::npos) << text;
    EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Passwords, TrickyPasswordRuns, ::testing::ValuesIn(TrickyPasswords),
                         [](const auto& info) { return std::string(info.param.name); });

// A configuration written by hand may give passwords without quotes, as JAR32
// takes them. Extract Files holds two, so that one is left over for the box.
class HandWrittenPasswords : public QuibForm {
protected:
    HandWrittenPasswords()
    {
        const std::string file = (ProgramDirectory() / "hand.QCF").string();
        // The temporary ofstream is flushed and closed at the end of this statement, before
        // LoadConfig reads the file. The lines hold an unquoted -gSECRET, an upper-case -GSECRET2
        // and an unquoted -jgNEWSECRET.
        std::ofstream(file) << "OptionsForCommand e=-gSECRET -GSECRET2 -y\n"
                               "OptionsForCommand a=-r -jgNEWSECRET -g\"SECRET\"\n";
        Form().raCommandAddFile->SetChecked(true);
        Form().LoadConfig(file);
    }

    // Upper-casing first makes any spelling count, and SECRET2 and NEWSECRET both contain SECRET.
    static bool HoldsTheSecret(std::string text) { return UpperCase(text).find("SECRET") != std::string::npos; }
};

TEST_F(HandWrittenPasswords, AreSavedAsThePromptFormAlone)
{
    const std::string file = (ProgramDirectory() / "saved.QCF").string();
    Form().SaveConfig(file);
    const std::string text = FileText(file);
    // Both passwords of the e line, including the one under upper-case -G, are stored as -g?.
    EXPECT_NE(text.find("\nOptionsForCommand e=-g? -g? -y \n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nOptionsForCommand a=-r -jg? -g? \n"), std::string::npos) << text;
    EXPECT_FALSE(HoldsTheSecret(text)) << text;
}

// Switch letters are read in lower case; the password JAR32 is handed stays as it
// was written, whatever the case of its prefix.
TEST_F(HandWrittenPasswords, KeepTheirCase)
{
    EXPECT_EQ(SwitchSets[6], "-g\"SECRET\" -g\"SECRET2\" -y ");
    EXPECT_EQ(SwitchSets[0], "-r -jg\"NEWSECRET\" -g\"SECRET\" ");
}

TEST_F(HandWrittenPasswords, AreShownMaskedAndInNoBox)
{
    Script->AnswerBox(IDOK, "Failed to interpret switches: ");
    Form().raCommandExtract->SetChecked(true);
    // Only one of the two e passwords finds a panel. The leftover SECRET2 shows in the box masked
    // to seven stars, while SECRET, the one the panel took, is six.
    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].text,
              "Failed to interpret switches: -g\"*******\"\nThese switches are duplicated or incorrect.");
    EXPECT_TRUE(Form().raPasswordSpecify->Checked());
    EXPECT_FALSE(HoldsTheSecret(Form().StatusBar1->SimpleText())) << Form().StatusBar1->SimpleText();
    Form().tbListClick(nullptr);
    // The switch list puts -y first and shows the password the panel took masked to six stars.
    EXPECT_EQ(Form().StatusBar1->SimpleText(), "-y -g\"******\" ");
}

// A stored set may hold a password item that no panel takes, such as a second
// copy; the leftover box shows it masked like the status bar does.
TEST_F(TypedPasswords, TheLeftoverBoxMasksAPasswordItTakesNoPlaceFor)
{
    Script->AnswerBox(IDOK, "Failed to interpret switches: ");
    // The second password reads as SEC"RET, seven characters, so it is masked to seven stars; the
    // duplicated -r is left over beside it.
    Form().SetSwitch("-g\"a\" -g\"SEC\"\"RET\" -r -r ");
    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].text,
              "Failed to interpret switches: -g\"*******\"  -r\nThese switches are duplicated or incorrect.");
}

}  // namespace
