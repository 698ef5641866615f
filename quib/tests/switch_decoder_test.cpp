/*
 * Checks that SetSwitch, the decoder, turns a switch text into the state of the switch pages'
 * controls. Table cases give a text, every control it must leave ticked, the edits' texts and any
 * leftover the decoder must report; each case runs on a fresh form, and again after BusySteps has
 * moved every control, so the result can depend only on the text. ExtractSwitchArgument is checked
 * on its own for cutting a prefix and its value out of a text. A round trip encodes 300 random
 * panel states with GetSwitch, decodes each written text and expects the same pages and the same
 * text again.
 */
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "quib/switches/switch_set_reader.h"
#include "quib/switches/switch_tables.h"
#include "quib/tests/quib_fixture.h"
#include "quib/tests/switch_page_state.h"
#include "quib/tests/switch_steps.h"
#include "vcl/testing/case_names.h"

namespace {

// The leftover message starts with this text, followed by the switches that were not understood.
const std::string LeftoverStart = "Failed to interpret switches: ";

// checked is compared as the whole set of ticked controls, while edits names only the edits
// checked; an empty leftover means no box is expected.
struct DecoderCase {
    const char* name;
    std::string switches;
    std::set<std::string> checked;
    std::map<std::string, std::string> edits;
    std::string leftover;
};

// Prints only the case's name, which PrintToStringParamName turns into the test's name.
void PrintTo(const DecoderCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

// Examples: "-r -r" ticks chRecurse and reports the second "-r"; "-hba1s0" ticks archive with its
// set radio and system with its clear radio; "-jb\"9-4\"" gives a range from 4 to 4; "-jb\"x-2\""
// ticks first and last and reports the whole switch; "-v" ticks the box but is still reported.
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
    {"UnquotedValueEndsBeforeItsBlank", "-oC:\\TEMP", {"chOutput"}, {{"edOutput", "C:\\TEMP"}}, ""},
    {"UnquotedValuesKeepTheirCase", "-y -o/Tmp/Out -w/tmp/Big-Gun", {"chYes", "chOutput", "chWork"},
     {{"edOutput", "/Tmp/Out"}, {"edWork", "/tmp/Big-Gun"}}, ""},
    {"UnquotedValueHoldingAPasswordPrefix", "-y -o/tmp/my-gallery", {"chYes", "chOutput"},
     {{"edOutput", "/tmp/my-gallery"}, {"edPassword", ""}}, ""},
    {"UnquotedFileNameEndingInNul", "-zNotes.NUL", {"chFile", "raFileName"}, {{"edFile", "Notes.NUL"}}, ""},
    {"EmptyQuotedValue", "-o\"\"", {"chOutput"}, {{"edOutput", ""}}, ""},
    {"QuotedValueWithBlanks", "-o\"C:\\My Files\"", {"chOutput"}, {{"edOutput", "C:\\My Files"}}, ""},
    {"UnclosedQuoteTakesTheRest", "-w\"C:\\TMP", {"chWork"}, {{"edWork", "C:\\TMP"}}, ""},
    {"SwitchTextInsideValues", "-r -o\"x-ray\" -w\"my-files -hba1 -y\"", {"chRecurse", "chOutput", "chWork"},
     {{"edOutput", "x-ray"}, {"edWork", "my-files -hba1 -y"}}, ""},
    {"EscapedQuoteInAHandWrittenValue", R"(-o"a\"b -w" -r)", {"chOutput", "chRecurse"}, {{"edOutput", "a\"b -w"}},
     ""},
    {"PrefixInsideAnotherValue", "-w\"a-ob\" -o\"c\"", {"chOutput", "chWork"},
     {{"edOutput", "c"}, {"edWork", "a-ob"}}, ""},
    {"NulInsideQuotedValue", "-hz\"nul list\"", {"chComment", "raCommentFilename"},
     {{"edComment", "nul list"}}, ""},
    {"QuotedStripWordIsAFileName", "-jz\"NUL \"", {"chCommentFile", "raCommentFileFilename"},
     {{"edCommentFile", "NUL "}}, ""},
    {"PrefixLeftLastByAttributeBlock", "-o-hba1", {"chOutput", "chArchive", "raArchiveSet"},
     {{"edOutput", ""}}, ""},
    {"LeftoverTrimmed", "\t-k", {}, {}, "-k"},
    {"AssumeLetters", "-jyckv", {"chAssume", "chAssumeCreate", "chAssumeSpace", "chAssumeNext"}, {}, ""},
    {"AssumeBoxAlone", "-jy", {"chAssume"}, {}, ""},
    {"AssumeIgnoresOtherLetters", "-jyzq", {"chAssume"}, {}, ""},
    {"PasswordPrompt", "-g?", {"chPassword", "raPasswordPrompt"}, {{"edPassword", ""}}, ""},
    {"PasswordSpecified", "-g\"se cret\"", {"chPassword", "raPasswordSpecify"}, {{"edPassword", "se cret"}}, ""},
    {"PasswordHoldingSwitchText", "-g\"-r -x\"", {"chPassword", "raPasswordSpecify"}, {{"edPassword", "-r -x"}}, ""},
    {"NewPasswordRemove", "-jg-", {"chNewPassword", "raNewPasswordRemove"}, {}, ""},
    {"ChoiceCharactersStartingPasswords", "-g?x -jg-2", {"chPassword", "raPasswordSpecify", "chNewPassword",
                                                         "raNewPasswordSpecify"},
     {{"edPassword", "?x"}, {"edNewPassword", "-2"}}, ""},
    {"NewPasswordBesidePassword", "-g\"a\" -jg\"b\"", {"chPassword", "raPasswordSpecify", "chNewPassword",
                                                       "raNewPasswordSpecify"},
     {{"edPassword", "a"}, {"edNewPassword", "b"}}, ""},
    {"ExcludeList", "-x!\"skip.lst\"", {"chExclude", "raExcludeList"},
     {{"edExcludeList", "skip.lst"}, {"edExcludeMask", ""}}, ""},
    {"ExcludeMasks", "-x\"*.bak *.tmp\"", {"chExclude", "raExcludeMask"},
     {{"edExcludeMask", "*.bak *.tmp"}, {"edExcludeList", ""}}, ""},
    {"AllChapters", "-jb\"-\"", {"chChapter", "chChapterFirst", "chChapterLast"},
     {{"loChapterFrom", "1"}, {"loChapterTo", "1"}}, ""},
    {"ChapterRange", "-jb\"3-7\"", {"chChapter"}, {{"loChapterFrom", "3"}, {"loChapterTo", "7"}}, ""},
    {"ChaptersFromAChapterToTheLast", "-jb\"4-\"", {"chChapter", "chChapterLast"},
     {{"loChapterFrom", "4"}, {"loChapterTo", "4"}}, ""},
    {"ReversedRangeFollowsItsUpperEnd", "-jb\"9-4\"", {"chChapter"}, {{"loChapterFrom", "4"}, {"loChapterTo", "4"}}, ""},
    {"ChapterRangeThatIsNoNumber", "-jb\"x-2\"", {"chChapter", "chChapterFirst", "chChapterLast"},
     {{"loChapterFrom", "1"}, {"loChapterTo", "1"}}, "-jb\"x-2\""},
    {"BeforeToday", "-tb", {"chBefore", "raBeforeToday"}, {{"loBeforeDays", "0"}}, ""},
    {"BeforeDaysOld", "-tbd\"30\"", {"chBefore", "raBeforeDays"}, {{"loBeforeDays", "30"}}, ""},
    {"BeforeDay", "-tb\"20261224\"", {"chBefore", "raBeforeSpecify", "raBeforeDate"}, {}, ""},
    {"BeforeTime", "-tb\"101500\"", {"chBefore", "raBeforeSpecify", "raBeforeTime"}, {}, ""},
    {"BeforeNoDay", "-tb\"20261332\"", {"chBefore", "raBeforeSpecify", "raBeforeDate"}, {}, "-tb\"20261332\""},
    {"AfterToday", "-ta", {"chAfter", "raAfterToday"}, {}, ""},
    {"AfterTime", "-ta\"000001\"", {"chAfter", "raAfterSpecify", "raAfterTime"}, {}, ""},
    {"VolumesAutoDetect", "-va", {"chVolume", "raVolumeAuto"}, {}, ""},
    {"VolumeSize", "-v720", {"chVolume", "raVolumeSpecify", "raVolume720"}, {}, ""},
    {"VolumeSizeOtherWithOptions", "-vs\"2000\" -vt -vc\"format a:\" -ve",
     {"chVolume", "raVolumeSpecify", "raVolumeOther", "chVolumeTest", "chVolumePrompt", "chVolumeEcho"},
     {{"loVolumeSize", "2000"}, {"edVolumeCommand", "format a:"}}, ""},
    {"VolumeBoxAlone", "-v", {"chVolume"}, {}, "-v"},
    {"AdvancedBesideEveryPage", "-r -hba1 -m4 -o\"o\" -jyc -va", {"chRecurse", "chArchive", "raArchiveSet",
     "chCompression", "raCompressionBest", "chOutput", "chAssume", "chAssumeCreate", "chVolume", "raVolumeAuto"},
     {{"edOutput", "o"}}, ""},
};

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
    "chAssume", "chAssumeDelete", "chPassword", "raPasswordPrompt", "chNewPassword", "edNewPassword=n",
    "chExclude", "raExcludeList", "edExcludeList=l", "chChapter", "!chChapterFirst", "!chChapterLast",
    "loChapterFrom=5", "loChapterTo=9", "chBefore", "raBeforeSpecify", "raBeforeTime", "chAfter",
    "raAfterSpecify", "chVolume", "raVolumeSpecify", "raVolumeOther", "loVolumeSize=9", "chVolumePrompt",
    "chVolumeEcho",
};

class DecoderTest : public QuibForm, public ::testing::WithParamInterface<DecoderCase> {
protected:
    // The box answer is queued only when the case expects a leftover, carrying LeftoverStart, the
    // leftover and a line break.
    void Decode(const std::string& switches)
    {
        if (!GetParam().leftover.empty())
            Script->AnswerBox(IDOK, LeftoverStart + GetParam().leftover + "\n");
        Form().SetSwitch(switches);
    }
};

TEST_P(DecoderTest, SetsTheControlsFromTheText)
{
    Decode(GetParam().switches);
    EXPECT_EQ(CheckedSwitchControls(Form()), GetParam().checked);
    for (const auto& [edit, text] : GetParam().edits)
        EXPECT_EQ(dynamic_cast<TEdit*>(Form().FindComponent(edit))->Text(), text) << edit;
}

// Only the ticked controls are compared here, after BusySteps moved every control of both pages.
TEST_P(DecoderTest, ResultDoesNotDependOnThePanelsBefore)
{
    ApplySwitchSteps(Form(), BusySteps);
    Decode(GetParam().switches);
    EXPECT_EQ(CheckedSwitchControls(Form()), GetParam().checked);
}

// Each case runs as its own test, named by PrintTo.
INSTANTIATE_TEST_SUITE_P(Cases, DecoderTest, ::testing::ValuesIn(DecoderCases),
                         ::testing::PrintToStringParamName());

using DecoderMessageTest = QuibForm;

TEST_F(DecoderMessageTest, ReportsTheLeftoverOnceAfterSettingEverything)
{
    Script->AnswerBox(IDOK);
    // The box comes after everything is set: chYes is ticked though "-y" follows "-k", and the
    // leftovers "-r" and "-k" are joined in one message.
    Form().SetSwitch("-r -r -k -y");
    ASSERT_EQ(Script->Boxes().size(), 1u);
    const MessageBoxRequest& box = Script->Boxes()[0];
    EXPECT_EQ(box.text, LeftoverStart + "-r -k\nThese switches are duplicated or incorrect.");
    EXPECT_EQ(box.caption, "Error Setting Controls");
    EXPECT_EQ(box.flags, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(CheckedSwitchControls(Form()), (std::set<std::string>{"chRecurse", "chYes"}));
}

TEST_F(DecoderMessageTest, StripWordTurnsAFilledCommentPanelToStrip)
{
    // A comment panel already holding a file name is given the strip word "-zNUL".
    ApplySwitchSteps(Form(), {"chFile", "edFile=notes.txt"});
    Form().SetSwitch("-zNUL");
    EXPECT_TRUE(Form().raFileStrip->Checked());
    EXPECT_EQ(Form().edFile->Text(), "");
    EXPECT_FALSE(Form().edFile->Enabled());
    // Encoding it again gives "-zNUL" with a trailing blank.
    EXPECT_EQ(Form().GetSwitch(), "-zNUL ");
}

// The attribute boxes' click handlers see the boxes unticked in the order a, r,
// d, s, h and ticked in the order a, r, d, h, s, whatever order the block lists.
TEST_F(DecoderMessageTest, AttributeBoxesAreUntickedAndTickedInTheDecodersOrder)
{
    const char* const boxes[] = {"chArchive", "chDirectory", "chHidden", "chRead", "chSystem"};
    // All five boxes start ticked, so the decode must untick each of them before it ticks any
    // again.
    ApplySwitchSteps(Form(), {"chArchive", "chDirectory", "chHidden", "chRead", "chSystem"});
    std::vector<std::string> clicks;
    for (const char* name : boxes) {
        auto* box = dynamic_cast<TCheckBox*>(Form().FindComponent(name));
        // The old handler is copied into the lambda before OnClick is replaced, so the wrapper
        // records the box's state as + or - and then runs the handler it replaced, not itself.
        box->OnClick = [&clicks, box, handler = box->OnClick](TObject* sender) {
            clicks.push_back((box->Checked() ? "+" : "-") + box->Name());
            handler(sender);
        };
    }
    // The block lists s, h, d, r, a; a 0 still ticks its box, choosing the clear radio, so all
    // five are ticked again.
    Form().SetSwitch("-hbs1h0d1r1a0");
    EXPECT_EQ(clicks, (std::vector<std::string>{"-chArchive", "-chRead", "-chDirectory", "-chSystem", "-chHidden",
                                                "+chArchive", "+chRead", "+chDirectory", "+chHidden", "+chSystem"}));
}

struct ExtractCase {
    const char* name;
    // text is what goes in, value what the call must return and rest what text must hold after the
    // prefix and its value are cut out.
    std::string text;
    std::string prefix;
    std::string value;
    std::string rest;
};

void PrintTo(const ExtractCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

// A "-w" inside the quoted value of "-o" is passed over and the real "-w\"y\"" is cut, leaving two
// blanks; a doubled quote inside quotes gives one quote; quoted parts joined to one word become
// one value, as "a b", c and "d" give "a bcd".
const ExtractCase ExtractCases[] = {
    {"AbsentPrefix", "-r ", "-o", "", "-r "},
    {"QuotedValueWithABlank", "-o\"a b\" -r ", "-o", "a b", " -r "},
    {"ValueToTheNextBlank", "-zNUL  ", "-z", "NUL", "  "},
    {"BlankAfterThePrefixLeavesTheValueEmpty", "-o -w\"x\" ", "-o", "", " -w\"x\" "},
    {"UnclosedQuoteRunsToTheEnd", "-w\"C:\\TMP ", "-w", "C:\\TMP", ""},
    {"PrefixInsideAnEarlierValue", "-o\"x-w\" -w\"y\" ", "-w", "y", "-o\"x-w\"  "},
    {"PrefixAtTheEnd", "-r -o", "-o", "", "-r "},
    {"OpenQuoteAtTheEnd", "-r -o\"", "-o", "", "-r "},
    {"QuoteWrittenTwice", "-o\"/tmp/o\"\"ut\" -g\"SECRET\" ", "-o", "/tmp/o\"ut", " -g\"SECRET\" "},
    {"TrailingBackslashWrittenTwice", "-o\"/tmp/out\\\\\" -g\"SECRET\" ", "-o", "/tmp/out\\", " -g\"SECRET\" "},
    {"QuotedPartsOfOneWord", "-o\"a b\"c\"d\" -r ", "-o", "a bcd", " -r "},
    {"BackslashesBeforeAQuoteInAnOpenValue", "-w\"a\\\\\"\" b ", "-w", "a\\\" b", ""},
};

class ExtractTest : public QuibForm, public ::testing::WithParamInterface<ExtractCase> {};

TEST_P(ExtractTest, CutsThePrefixAndItsValue)
{
    // The call changes its text argument, so a copy of the case's text is passed.
    std::string text = GetParam().text;
    EXPECT_EQ(Form().ExtractSwitchArgument(text, GetParam().prefix), GetParam().value);
    EXPECT_EQ(text, GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtractTest, ::testing::ValuesIn(ExtractCases),
                         ::testing::PrintToStringParamName());

// A radio panel of the Advanced page ticked with one of its radios, and the text of
// the edit that radio puts in use (empty: none).
struct AdvancedRadioPanel {
    std::string box;
    // Each pair names a radio and the edit or picker it puts in use, or an empty name when it uses
    // none.
    std::vector<std::pair<std::string, std::string>> radios;
};

const std::vector<AdvancedRadioPanel> AdvancedRadioPanels = {
    {"chPassword", {{"raPasswordPrompt", ""}, {"raPasswordSpecify", "edPassword"}}},
    {"chNewPassword",
     {{"raNewPasswordRemove", ""}, {"raNewPasswordPrompt", ""}, {"raNewPasswordSpecify", "edNewPassword"}}},
    {"chExclude", {{"raExcludeMask", "edExcludeMask"}, {"raExcludeList", "edExcludeList"}}},
    {"chBefore", {{"raBeforeToday", ""}, {"raBeforeSpecify", "daBefore"}, {"raBeforeDays", "loBeforeDays"}}},
    {"chAfter", {{"raAfterToday", ""}, {"raAfterSpecify", "daAfter"}}},
    {"chVolume",
     {{"raVolumeAuto", ""}, {"raVolume360", ""}, {"raVolume720", ""}, {"raVolume1200", ""}, {"raVolume1440", ""},
      {"raVolumeOther", "loVolumeSize"}}},
};

// The assume boxes count only inside a ticked chAssume, and the others only inside a ticked
// chVolume; AddAdvancedSteps ticks them on those terms.
const std::vector<std::string> AdvancedBoxes = {
    "chAssumeCreate", "chAssumeDelete", "chAssumeSpace", "chAssumeNew", "chAssumeOverwriteFile",
    "chAssumeOverwriteDirectory", "chAssumeNext", "chVolumeTest", "chVolumeBeep",
};

// A picker gets a day or, after its Time radio, a time of day: the part it edits.
void AddPickerSteps(std::mt19937& random, const std::string& picker, std::vector<std::string>& steps)
{
    // Only daBefore and daAfter come here; each picker has its own time radio.
    const std::string time = picker == "daBefore" ? "raBeforeTime" : "raAfterTime";
    // Times and dates are taken at edge values: the first second and the last second of a day, and
    // a year's last day or a leap day.
    if (random() % 2) {
        steps.push_back(time);
        steps.push_back(picker + "=" + (random() % 2 ? "000001" : "235959"));
    } else {
        steps.push_back(picker + "=" + (random() % 2 ? "19991231" : "20240229"));
    }
}

void AddAdvancedSteps(std::mt19937& random, const std::vector<std::string>& values, std::vector<std::string>& steps)
{
    // chance(n) gives a number from 0 to n - 1.
    auto chance = [&random](std::size_t n) { return random() % n; };
    const bool assume = chance(2);
    if (assume) steps.push_back("chAssume");
    bool volumes = false;
    for (const auto& panel : AdvancedRadioPanels) {
        if (!chance(2)) continue;
        // Remembers that chVolume was ticked, so the volume boxes and the volume command can
        // follow it.
        volumes = volumes || panel.box == "chVolume";
        steps.push_back(panel.box);
        const auto& [radio, value] = panel.radios[chance(panel.radios.size())];
        // A fixed size needs raVolumeSpecify first: raVolume720 gives the steps raVolumeSpecify,
        // raVolume720, matching the decoder's "-v720" case.
        if (radio.starts_with("raVolume") && radio != "raVolumeAuto") steps.push_back("raVolumeSpecify");
        steps.push_back(radio);
        // A picker gets a day or a time through AddPickerSteps; any other edit in use gets one of
        // the values.
        if (value.starts_with("da")) AddPickerSteps(random, value, steps);
        else if (!value.empty()) steps.push_back(value + "=" + values[chance(values.size())]);
    }
    for (const auto& box : AdvancedBoxes)
        if ((box.starts_with("chAssume") ? assume : volumes) && chance(2)) steps.push_back(box);
    // The prompt and echo boxes are tried only when chVolume was ticked.
    if (volumes && chance(2)) {
        steps.insert(steps.end(), {"chVolumePrompt", "edVolumeCommand=" + values[chance(values.size())]});
        if (chance(2)) steps.push_back("chVolumeEcho");
    }
    if (chance(2)) {
        steps.push_back("chChapter");
        // "!" unticks First or Last before its bound is set; From runs 1 to 20 and To 20 to 39, so
        // From never exceeds To.
        if (chance(2)) steps.insert(steps.end(), {"!chChapterFirst", "loChapterFrom=" + std::to_string(1 + chance(20))});
        if (chance(2)) steps.insert(steps.end(), {"!chChapterLast", "loChapterTo=" + std::to_string(20 + chance(20))});
    }
}

// One state the panels allow: each box either off or ticked with one radio chosen,
// argument values drawn from names that look like switches as well as plain ones.
std::vector<std::string> RandomPanelState(std::mt19937& random)
{
    // Besides plain names, the values hold blanks, an empty text and text that reads like switches
    // or the strip word, so the encoder's quoting and the decoder's parsing are both tested on
    // them.
    const std::vector<std::string> values = {"", "C:\\T", "  a b ", "x-ray", "my-files", "nul list",
                                             "NUL ", "d:\\-hba1 -r", "-zNUL ", "plain.lst"};
    auto chance = [&random](int n) { return static_cast<int>(random() % n); };
    std::vector<std::string> steps;
    for (const auto& s : SimpleSwitches)
        if (chance(2)) steps.push_back((FormMain->*s.box)->Name());
    for (const auto& a : AttributeSwitches) {
        // 0 leaves the attribute off, 1 ticks it with its set radio and 2 with its clear radio.
        const int pick = chance(3);
        if (pick == 0) continue;
        steps.push_back((FormMain->*a.box)->Name());
        steps.push_back((FormMain->*(pick == 1 ? a.set : a.clear))->Name());
    }
    for (const auto& v : VariantSwitches) {
        // 0 leaves the box off, and any other pick ticks it with radio pick - 1, so off and each
        // radio are equally likely.
        const int pick = chance(static_cast<int>(v.texts.size()) + 1);
        if (pick == 0) continue;
        steps.push_back((FormMain->*v.box)->Name());
        steps.push_back((FormMain->*v.texts[pick - 1].radio)->Name());
    }
    for (const auto& a : ArgumentSwitches) {
        if (!chance(2)) continue;
        steps.push_back((FormMain->*a.box)->Name());
        // Where a strip radio exists, it is chosen one time in three instead of a value.
        if (a.strip && chance(3) == 0)
            steps.push_back((FormMain->*a.strip)->Name());
        else
            steps.push_back((FormMain->*a.edit)->Name() + "=" + values[chance(static_cast<int>(values.size()))]);
    }
    AddAdvancedSteps(random, values, steps);
    return steps;
}

using RoundTripTest = QuibForm;

TEST_F(RoundTripTest, DecodingWhatTheEncoderWroteRestoresEveryControl)
{
    // A fixed seed makes the same 300 states come up on every run, so a failure can be repeated.
    std::mt19937 random(20261215);
    for (int state = 0; state < 300; ++state) {
        // Decoding an empty text clears the pages before each state is built.
        Form().SetSwitch("");
        const std::vector<std::string> steps = RandomPanelState(random);
        ApplySwitchSteps(Form(), steps);
        const std::string written = Form().GetSwitch();
        // The pages are snapshotted after encoding, for comparison after the decode.
        const auto panels = SwitchPageState(Form());
        SCOPED_TRACE(written);
        // A configuration file line, trimmed as it is read, gives the set back as written.
        EXPECT_EQ(ReadSwitchSet(TrimRight(written)), written);

        Form().SetSwitch("");
        // Both pickers are set to a fixed day at noon, a value none of AddPickerSteps' choices
        // equal, so a picker the decode leaves alone shows up in the comparison.
        for (TDateTimePicker* picker : {Form().daBefore, Form().daAfter}) picker->SetDateTime(EncodeDate(2000, 6, 15) + 0.5);
        Form().SetSwitch(written);
        EXPECT_EQ(SwitchPageState(Form()), panels);
        // The decoded pages must encode to the same text again, not just to an equal page state.
        EXPECT_EQ(Form().GetSwitch(), written);
    }
}

}  // namespace
