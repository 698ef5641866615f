/*
 * Checks SetSwitch, which turns a switch string back into ticks, chosen radios and edit texts on
 * the Basic and Medium pages, and ExtractSwitchArgument, which cuts one prefix and its value out
 * of a text. Each table case is decoded twice: once on fresh panels, and once after every control
 * has been moved away from its start. A seeded random walk through panel states then checks that
 * decoding what GetSwitch wrote restores every control of both pages and encodes to the same text
 * again.
 */
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "shell/switch_tables.h"
#include "shell/tests/quib_fixture.h"
#include "shell/tests/switch_page_state.h"
#include "shell/tests/switch_steps.h"

namespace {

const std::string LeftoverStart = "Failed to interpret switches: ";

// Holds the text to decode, the names of every box and radio that must end up checked, the edits
// to check by name, and the part the error box must report; an empty leftover means no box is
// expected.
struct DecoderCase {
    const char* name;
    std::string switches;
    std::set<std::string> checked;
    std::map<std::string, std::string> edits;
    std::string leftover;
};

// A second copy of a switch, an unknown variant or a bare group prefix such as -f ticks its box
// but is still reported whole. Only the first attribute block is read, unknown letters in it are
// skipped and a letter with no digit sets. Two forms of one switch can share text with no
// leftover: "-s -s1" gives raStampOriginal and "-b1 -b0" gives raBitSet. Switch text inside quoted
// values is not decoded.
const DecoderCase DecoderCases[] = {
    {"Empty", "", {}, {}, ""},
    {"RecurseTwice", "-r -r", {"chRecurse"}, {}, "-r"},
    {"UnknownVariant", "-f3", {"chFreshen"}, {}, "-f3"},
    {"BareGroupPrefix", "-f", {"chFreshen"}, {}, "-f"},
    {"CaseSensitive", "-R", {}, {}, "-R"},
    {"AttributeBlock", "-hba1s0", {"chArchive", "raArchiveSet", "chSystem", "raSystemClear"}, {}, ""},
    {"EmptyAttributeBlock", "-hb", {}, {}, ""},
    {"UnknownAttributeLetters", "-hbxyz", {}, {}, ""},
    {"AttributeWithoutDigit", "-hba", {"chArchive", "raArchiveSet"}, {}, ""},
    {"SecondAttributeBlock", "-hbr0 -hbd1", {"chRead", "raReadClear"}, {}, "-hbd1"},
    {"EnvelopeBeforeYes", "-hy -y", {"chEnvelope", "chYes"}, {}, ""},
    {"StampLaterTextWins", "-s -s1", {"chStamp", "raStampOriginal"}, {}, ""},
    {"StampNewest", "-s", {"chStamp", "raStampNew"}, {}, ""},
    {"ResetSearchedBeforeSet", "-b1 -b0", {"chBit", "raBitSet"}, {}, ""},
    {"LockAllBesideLockAuto", "-jl -jl2", {"chLock", "raLockAuto"}, {}, ""},
    {"LowerCaseStrip", "-znul", {"chFile", "raFileStrip"}, {{"edFile", ""}}, ""},
    {"UnquotedValueKeepsItsBlank", "-oC:\\TEMP", {"chOutput"}, {{"edOutput", "C:\\TEMP "}}, ""},
    {"EmptyQuotedValue", "-o\"\"", {"chOutput"}, {{"edOutput", ""}}, ""},
    {"QuotedValueWithBlanks", "-o\"C:\\My Files\"", {"chOutput"}, {{"edOutput", "C:\\My Files"}}, ""},
    {"UnclosedQuoteTakesTheRest", "-w\"C:\\TMP", {"chWork"}, {{"edWork", "C:\\TMP"}}, ""},
    {"SwitchTextInsideValues", "-r -o\"x-ray\" -w\"my-files -hba1 -y\"", {"chRecurse", "chOutput", "chWork"},
     {{"edOutput", "x-ray"}, {"edWork", "my-files -hba1 -y"}}, ""},
    {"PrefixInsideAnotherValue", "-w\"a-ob\" -o\"c\"", {"chOutput", "chWork"},
     {{"edOutput", "c"}, {"edWork", "a-ob"}}, ""},
    {"NulInsideQuotedValue", "-hz\"nul list\"", {"chComment", "raCommentFilename"},
     {{"edComment", "nul list"}}, ""},
    {"QuotedStripWordIsAFileName", "-jz\"NUL \"", {"chCommentFile", "raCommentFileFilename"},
     {{"edCommentFile", "NUL "}}, ""},
    {"PrefixLeftLastByAttributeBlock", "-o-hba1", {"chOutput", "chArchive", "raArchiveSet"},
     {{"edOutput", ""}}, ""},
    {"LeftoverTrimmed", "\t-x", {}, {}, "-x"},
};

// Lets gtest name a failing parameter by its case name rather than by its bytes.
void PrintTo(const DecoderCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every control of both pages away from its starting state, so that a decode
// shows that the result depends on the text alone.
const std::vector<std::string> BusySteps = {
    "chEnvelope", "chSkip", "chYes", "chRecurse", "chQuery", "chDelete", "chNew", "chIgnore", "chWarn",
    "chFull", "chBroken", "chAdd", "chUse", "chHide", "chTranslate", "chTestTemporary",
    "chArchive", "raArchiveClear", "chDirectory", "chHidden", "chRead", "chSystem",
    "chFreshen", "raFreshenDifferent", "chBit", "raBitReset", "chUpdate", "raUpdateDifferent",
    "chAccess", "raAccessEncrypt", "chTest", "raTestCompare", "chStamp", "raStampOriginal",
    "chSort", "raSortExtension", "chCompress", "raCompressModify", "chLock", "raLockAuto",
    "chCompression", "raCompressionBest", "chLong", "raLongToStandard",
    "chOutput", "edOutput=o", "chWork", "edWork=w", "chList", "edList=l",
    "chFile", "edFile=f", "chComment", "raCommentStrip", "chCommentFile", "edCommentFile=c",
};

class DecoderTest : public QuibForm, public ::testing::WithParamInterface<DecoderCase> {
protected:
    void Decode(const std::string& switches)
    {
        // Answers the error box only when the case expects a leftover; the answer is given the
        // start of the box text, which is the leftover followed by a newline.
        if (!GetParam().leftover.empty())
            Script->AnswerBox(IDOK, LeftoverStart + GetParam().leftover + "\n");
        Form().SetSwitch(switches);
    }
};

TEST_P(DecoderTest, SetsTheControlsFromTheText)
{
    Decode(GetParam().switches);
    // Compares the whole set of checked controls, so an unexpected tick fails as surely as a
    // missing one.
    EXPECT_EQ(CheckedSwitchControls(Form()), GetParam().checked);
    for (const auto& [edit, text] : GetParam().edits)
        EXPECT_EQ(dynamic_cast<TEdit*>(Form().FindComponent(edit))->Text(), text) << edit;
}

TEST_P(DecoderTest, ResultDoesNotDependOnThePanelsBefore)
{
    // Equal results after this show that SetSwitch clears every panel before it reads the text.
    ApplySwitchSteps(Form(), BusySteps);
    Decode(GetParam().switches);
    EXPECT_EQ(CheckedSwitchControls(Form()), GetParam().checked);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecoderTest, ::testing::ValuesIn(DecoderCases),
                         [](const auto& info) { return std::string(info.param.name); });

using DecoderMessageTest = QuibForm;

TEST_F(DecoderMessageTest, ReportsTheLeftoverOnceAfterSettingEverything)
{
    Script->AnswerBox(IDOK);
    // The second -r and the unknown -x are gathered into one box, and -y after them is still
    // decoded, so the message comes only after every control is set.
    Form().SetSwitch("-r -r -x -y");
    ASSERT_EQ(Script->Boxes().size(), 1u);
    const MessageBoxRequest& box = Script->Boxes()[0];
    EXPECT_EQ(box.text, LeftoverStart + "-r -x\nThese switches are duplicated or incorrect.");
    EXPECT_EQ(box.caption, "Error Setting Controls");
    EXPECT_EQ(box.flags, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(CheckedSwitchControls(Form()), (std::set<std::string>{"chRecurse", "chYes"}));
}

TEST_F(DecoderMessageTest, StripWordTurnsAFilledCommentPanelToStrip)
{
    // With a name already typed into the file panel, -zNUL must still choose the strip radio,
    // empty and disable the edit, and encode back as "-zNUL ".
    ApplySwitchSteps(Form(), {"chFile", "edFile=notes.txt"});
    Form().SetSwitch("-zNUL");
    EXPECT_TRUE(Form().raFileStrip->Checked());
    EXPECT_EQ(Form().edFile->Text(), "");
    EXPECT_FALSE(Form().edFile->Enabled());
    EXPECT_EQ(Form().GetSwitch(), "-zNUL ");
}

struct ExtractCase {
    std::string text;
    std::string prefix;
    std::string value;
    std::string rest;
};

void PrintTo(const ExtractCase& c, std::ostream* os)
{
    *os << c.prefix << " in " << c.text;
}

// An unquoted value runs through the first blank after its first character: "-zNUL  " gives "NUL "
// and leaves " ", while "-o -w\"x\" " gives all of " -w\"x\" ". A prefix inside a quoted value is
// passed over. A missing prefix returns an empty value and leaves the text as it was; a prefix at
// the end, or one followed by a lone quote, is cut with an empty value.
const ExtractCase ExtractCases[] = {
    {"-r ", "-o", "", "-r "},
    {"-o\"a b\" -r ", "-o", "a b", " -r "},
    {"-zNUL  ", "-z", "NUL ", " "},
    {"-o -w\"x\" ", "-o", " -w\"x\" ", ""},
    {"-w\"C:\\TMP ", "-w", "C:\\TMP", ""},
    {"-o\"x-w\" -w\"y\" ", "-w", "y", "-o\"x-w\"  "},
    {"-r -o", "-o", "", "-r "},
    {"-r -o\"", "-o", "", "-r "},
};

class ExtractTest : public QuibForm, public ::testing::WithParamInterface<ExtractCase> {};

TEST_P(ExtractTest, CutsThePrefixAndItsValue)
{
    std::string text = GetParam().text;
    EXPECT_EQ(Form().ExtractSwitchArgument(text, GetParam().prefix), GetParam().value);
    EXPECT_EQ(text, GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtractTest, ::testing::ValuesIn(ExtractCases));

// One state the panels allow: each box either off or ticked with one radio chosen,
// argument values drawn from names that look like switches as well as plain ones.
std::vector<std::string> RandomPanelState(std::mt19937& random)
{
    const std::vector<std::string> values = {"", "C:\\T", "  a b ", "x-ray", "my-files", "nul list",
                                             "NUL ", "d:\\-hba1 -r", "-zNUL ", "plain.lst"};
    // Draws 0 to n-1 by taking the generator's output modulo n.
    auto chance = [&random](int n) { return static_cast<int>(random() % n); };
    std::vector<std::string> steps;
    for (const auto& s : SimpleSwitches)
        if (chance(2)) steps.push_back((FormMain->*s.box)->Name());
    for (const auto& a : AttributeSwitches) {
        // 0 leaves the box off, 1 chooses the set radio and 2 the clear radio, a third of the time
        // each.
        const int pick = chance(3);
        if (pick == 0) continue;
        steps.push_back((FormMain->*a.box)->Name());
        steps.push_back((FormMain->*(pick == 1 ? a.set : a.clear))->Name());
    }
    for (const auto& v : VariantSwitches) {
        // With k radios it draws from k + 1 outcomes: 0 leaves the panel off and p chooses radio
        // p-1, so two texts give off, first or second.
        const int pick = chance(static_cast<int>(v.texts.size()) + 1);
        if (pick == 0) continue;
        steps.push_back((FormMain->*v.box)->Name());
        steps.push_back((FormMain->*v.texts[pick - 1].radio)->Name());
    }
    for (const auto& a : ArgumentSwitches) {
        if (!chance(2)) continue;
        steps.push_back((FormMain->*a.box)->Name());
        // A panel that has a strip radio picks it one time in three; otherwise one of the values,
        // switch-like ones included, is typed.
        if (a.strip && chance(3) == 0)
            steps.push_back((FormMain->*a.strip)->Name());
        else
            steps.push_back((FormMain->*a.edit)->Name() + "=" + values[chance(static_cast<int>(values.size()))]);
    }
    return steps;
}

using RoundTripTest = QuibForm;

TEST_F(RoundTripTest, DecodingWhatTheEncoderWroteRestoresEveryControl)
{
    // A fixed seed makes every run check the same 300 states.
    std::mt19937 random(20261215);
    for (int state = 0; state < 300; ++state) {
        // The steps only tick and type, never untick, so the panels are returned to their start
        // before each state is built.
        Form().SetSwitch("");
        const std::vector<std::string> steps = RandomPanelState(random);
        ApplySwitchSteps(Form(), steps);
        const std::string written = Form().GetSwitch();
        const auto panels = SwitchPageState(Form());
        SCOPED_TRACE(written);

        // Decoding starts from fresh panels, so the comparison cannot pass on controls left over
        // from building the state.
        Form().SetSwitch("");
        Form().SetSwitch(written);
        // Checks each control's tick, enabled state, text and colour, then checks that re-encoding
        // gives the same string.
        EXPECT_EQ(SwitchPageState(Form()), panels);
        EXPECT_EQ(Form().GetSwitch(), written);
    }
}

}  // namespace
