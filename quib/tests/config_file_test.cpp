// JAR configuration files: the text the writer produces, reading it back, files
// written by hand, and the console colour numbers.
#include "quib/files/config_file_colours.h"
#include "quib/tests/config_file_steps.h"
#include "vcl/sysutils_dates.h"
#include "vcl/sysutils_exceptions.h"

namespace {

using ConfigFile = QuibForm;

// A state away from the form's defaults in every setting the file holds.
void SetKnownState(TFormMain& form)
{
    form.edArchive->SetText("/arc/Backup.j");
    form.Directory->SetDirectory("/");
    form.edContentMask->SetText("*.TXT *.DOC");
    form.loMemoryFlat->SetText(2048);
    form.spMemoryFlat->SetPosition(2048);
    form.chMemoryCheck->SetChecked(false);
    form.edSwap->SetText("/var/Swap");
    form.chFullPath->SetChecked(true);
    form.chInteractive->SetChecked(true);
    form.chANSIComment->SetChecked(true);
    form.raDefaultGost->SetChecked(true);
    form.edColourNormal->SetColor(0x808080);
    form.edColourError->SetColor(0xFF00FF);
    form.edColourSignal->SetColor(0x00FFFF);
    form.chColourHigh->SetChecked(false);
    SwitchSets[0] = "-r ";
    SwitchSets[6] = "-o\"/Out Dir\" -y ";
    SwitchSets[15] = "-jt ";
}

TEST_F(ConfigFile, WriterProducesTheKnownText)
{
    SetKnownState(Form());
    const std::string name = (ProgramDirectory() / "known.QCF").string();
    EXPECT_EQ(Form().SaveConfig(name), 0);
    std::vector<std::string> lines = Lines(FileText(name));
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "; " + name);
    EXPECT_EQ(lines[2].rfind("; " + DateToStr(Date()), 0), 0u) << lines[2];
    lines[0] = "; NAME";
    lines[2] = "; DATE";
    EXPECT_EQ(lines, Lines(FileText(Fixture("known_state.QCF"))));
    EXPECT_NE(FileText(name).back(), '\n');
    EXPECT_EQ(Form().Caption(), "Quib [" + name + "]");
    EXPECT_EQ(ConfigFileName, name);
}

TEST_F(ConfigFile, WrittenFileReadsBackIntoAFreshWindow)
{
    SetKnownState(Form());
    Form().edContentMask->SetText("one.bin");
    Form().raContentList->SetChecked(true);
    Form().edContentList->SetText("My List.lst");
    const std::string name = (ProgramDirectory() / "round.QCF").string();
    Form().SaveConfig(name);
    const std::vector<std::string> saved = ConfigState(Form());
    const auto sets = SwitchSets;

    FreeMainForm();
    InitialiseMainUnit();
    CreateMainForm();
    Script->AnswerBox(IDOK, "Unable to get details");
    EXPECT_EQ(Form().LoadConfig(name), 0);
    EXPECT_EQ(ConfigState(Form()), saved);
    EXPECT_EQ(SwitchSets, sets);
    EXPECT_EQ(Form().Caption(), "Quib [" + name + "]");
    // The sets read equal what the panels give, so leaving a command changes nothing.
    Form().raCommandAddChapter->SetChecked(true);
    EXPECT_FALSE(SwitchSetsModified);
    EXPECT_EQ(LastAlteredCommand, -1);
    // The archive the file names is listed.
    ASSERT_FALSE(Jar32Starts().empty());
    EXPECT_NE(Jar32Starts().back().find("\tlt\t/arc/Backup.j\t"), std::string::npos) << Jar32Starts().back();
}

TEST_F(ConfigFile, EmptySetsAreWrittenCommentedAndLeaveSetsAsTheyWere)
{
    const std::string name = (ProgramDirectory() / "empty.QCF").string();
    Form().SaveConfig(name);
    const std::string text = FileText(name);
    EXPECT_NE(text.find("\n; OptionsForCommand a=\n; OptionsForCommand ac=\n"), std::string::npos);
    SwitchSets[3] = "-r ";
    Form().LoadConfig(name);
    EXPECT_EQ(SwitchSets[3], "-r ");
}

class HandWrittenFile : public ConfigFile {
protected:
    HandWrittenFile()
    {
        Form().edSwap->SetText("/keep");
        Form().raDefaultAuthenticate->SetChecked(true);
        SwitchSets[2] = "-y ";
        SwitchSets[9] = "-q ";
        SwitchSetsModified = true;
        // Extract Files is the checked command once the file is read.
        Form().raCommandExtract->SetChecked(true);
        Script->AnswerBox(IDOK, "Unable to get details");
        result = Form().LoadConfig(Fixture("hand_written.QCF"));
    }
    int result = -1;
};

TEST_F(HandWrittenFile, CrLfLinesLowerCaseKeysAndUnknownKeysRead)
{
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Form().loMemoryFlat->Value(), 1500);
    EXPECT_EQ(Form().spMemoryFlat->Position(), 1500);
    // "yes" and "Eyes" are true; "True" is not.
    EXPECT_TRUE(Form().chMemoryCheck->Checked());
    EXPECT_TRUE(Form().chInteractive->Checked());
    EXPECT_FALSE(Form().chHideMarked->Checked());
    // A value naming neither protection leaves both off.
    EXPECT_FALSE(Form().raDefaultGost->Checked());
    EXPECT_FALSE(Form().raDefaultAuthenticate->Checked());
    // Grey is 8; a key with a blank before "=" or letters around the name counts.
    EXPECT_EQ(Form().edColourNormal->Color(), 0x808080);
    EXPECT_EQ(Form().edColourError->Color(), 0x0000FF);
    // An empty value is passed over.
    EXPECT_EQ(Form().edSwap->Text(), "/keep");
}

TEST_F(HandWrittenFile, LongLineIsReadAsTwoLines)
{
    // The first 299 characters end inside the quoted value, which is read to the end
    // of the line and written back closed; the rest is a line of its own that sets
    // Store Full Path.
    EXPECT_EQ(SwitchSets[2], "-z\"" + std::string(276, 'x') + "\" ");
    EXPECT_TRUE(Form().chFullPath->Checked());
}

TEST_F(HandWrittenFile, QuibLinesKeepNamesAndMasksAsWritten)
{
    EXPECT_EQ(Form().edArchive->Text(), "/Arc/Mixed Case.j");
    EXPECT_TRUE(Form().raContentMask->Checked());
    EXPECT_EQ(Form().edContentMask->Text(), "*.txt");
}

TEST_F(HandWrittenFile, SwitchSetsGoToTheCommandOfTheirLetterInLowerCase)
{
    // Upper-case switch text is read in lower case; a quoted name keeps its case.
    EXPECT_EQ(SwitchSets[7], "-y -o\"/Out/Dir\" ");
    // A hand-written \" stands inside its quoted value, as JAR32 reads it, and is
    // written back as the encoder writes a quote.
    EXPECT_EQ(SwitchSets[12], "-o\"My\"\"Dir\" -y ");
    // The last line has no line break and is read all the same.
    EXPECT_EQ(SwitchSets[6], "-jt ");
    // No command has the word "test"; the commented example line and the
    // commented empty form set nothing.
    EXPECT_EQ(SwitchSets[15], "");
    EXPECT_EQ(SwitchSets[0], "");
    EXPECT_EQ(SwitchSets[9], "-q ");
    // The checked command shows its set and the sets count as saved.
    EXPECT_TRUE(Form().chTestTemporary->Checked());
    EXPECT_EQ(Form().GetSwitch(), "-jt ");
    EXPECT_FALSE(SwitchSetsModified);
}

TEST_F(ConfigFile, NonNumericMemoryLimitStopsTheReadingAtItsLine)
{
    const std::string name = (ProgramDirectory() / "bad.QCF").string();
    std::ofstream(name) << "ColoredOutput=No\n32MemoryLimit=abc\nFullPath=Yes\n";
    SwitchSetsModified = true;
    try {
        Form().LoadConfig(name);
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'ABC' is not a valid integer value");
    }
    EXPECT_FALSE(Form().chColour->Checked());
    EXPECT_FALSE(Form().chFullPath->Checked());
    EXPECT_EQ(Form().Caption(), "Quib [" + name + "]");
    EXPECT_TRUE(SwitchSetsModified);
}

TEST_F(ConfigFile, FilesThatCannotBeOpenedChangeNothing)
{
    const std::string missing = (ProgramDirectory() / "missing.QCF").string();
    const std::string uncreatable = (ProgramDirectory() / "no folder" / "x.QCF").string();
    SwitchSetsModified = true;
    EXPECT_EQ(Form().LoadConfig(missing), 1);
    EXPECT_EQ(Form().SaveConfig(uncreatable), 1);
    EXPECT_EQ(Form().Caption(), "Quib");
    EXPECT_EQ(ConfigFileName, "");
    EXPECT_TRUE(SwitchSetsModified);
    EXPECT_TRUE(Script->Boxes().empty());
}

TEST(ConsoleColours, EveryNumberGoesToItsColourAndBack)
{
    for (int number = 0; number < 16; ++number)
        EXPECT_EQ(ColourToNumber(NumberToColour(number)), number) << number;
    const struct {
        TColor colour;
        int number;
    } cases[] = {
        {0xC0C0C0, 7}, {0x808080, 8}, {clWindow, 0}, {0x7F7F7F, 7}, {0x7E7E7E, 0}, {0xFE0000, 9}, {0x80FF00, 11}, {0x00FF7E, 10},
    };
    for (const auto& c : cases) EXPECT_EQ(ColourToNumber(c.colour), c.number) << std::hex << c.colour;
}

struct ColourCase {
    const char* name;
    int number;
    TColor colour;
};

// Numbers outside 0 to 15 are decoded from their low four bits, without the
// exceptions that only 7 and 8 themselves have.
const ColourCase ColourCases[] = {
    {"Black", 0, 0x000000},
    {"Blue", 1, 0x800000},
    {"Brown", 6, 0x008080},
    {"White", 7, 0xC0C0C0},
    {"Grey", 8, 0x808080},
    {"LightRed", 12, 0x0000FF},
    {"LightWhite", 15, 0xFFFFFF},
    {"SixteenIsBlack", 16, 0x000000},
    {"TwentyThreeIsDimWhite", 23, 0x808080},
    {"TwentyFourIsBlack", 24, 0x000000},
    {"TwentyFiveIsLightBlue", 25, 0xFF0000},
    {"ThirtyNineIsDimWhite", 39, 0x808080},
    {"MinusOneIsLightWhite", -1, 0xFFFFFF},
    {"MinusNineIsDimWhite", -9, 0x808080},
};

void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.name;
}

class NumberToColourCase : public ::testing::TestWithParam<ColourCase> {};

TEST_P(NumberToColourCase, GivesTheConsoleColour)
{
    EXPECT_EQ(NumberToColour(GetParam().number), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberToColourCase, ::testing::ValuesIn(ColourCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
