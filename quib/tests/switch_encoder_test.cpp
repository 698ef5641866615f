/*
 * Checks the switch string that the form builds from its switch controls, one table row per test.
 * Each row's steps are applied to the form as a person would set the controls. Then GetSwitch is
 * read back and compared whole. Rows with the same controls in different orders show that the
 * output order comes from GetSwitch itself, not from the order of clicks.
 */
#include <ostream>
#include <string>
#include <vector>

#include "quib/tests/quib_fixture.h"
#include "quib/tests/switch_steps.h"
#include "vcl/testing/case_names.h"

namespace {

// One row of the table: a test name, the steps to apply, and the exact string GetSwitch must
// return.
struct EncoderCase {
    // Becomes the test's name suffix through PrintTo, so it must be unique in the table and use
    // only letters, digits or underscores, as gtest parameter names require.
    const char* name;
    // Applied in order, so a later step can undo an earlier one. A "!" prefix switches a control
    // off, and "name=value" fills an edit or a date picker.
    std::vector<std::string> steps;
    // Every switch written is followed by one blank, so a non-empty value ends in a space. The
    // empty text means the steps produce no switch.
    std::string expected;
};

// Found by argument-dependent lookup in this namespace, so PrintToStringParamName names each test,
// for example Cases/EncoderTest.WritesTheSwitchString/Recurse.
void PrintTo(const EncoderCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

// In FixedOrderWhateverTheClickOrder, output is ticked first, yet "-o" comes last in "-hy -y -m4
// -o\"C:\\T\" ".
const EncoderCase EncoderCases[] = {
    {"Nothing", {}, ""},
    {"Recurse", {"chRecurse"}, "-r "},
    {"FixedOrderWhateverTheClickOrder",
     {"chOutput", "edOutput=C:\\T", "chCompression", "raCompressionBest", "chYes", "chEnvelope"},
     "-hy -y -m4 -o\"C:\\T\" "},
    {"AllSimpleSwitchesInTableOrder",
     {"chTestTemporary", "chTranslate", "chHide", "chUse", "chAdd", "chBroken", "chFull", "chWarn",
      "chIgnore", "chNew", "chDelete", "chQuery", "chRecurse", "chYes", "chSkip", "chEnvelope"},
     "-hy -he -y -r -q -d -n -ha -hl -jf -jr -hk -hx -jx -ho -jt "},
    {"AttributeBlockIsOneItem", {"chSystem", "chArchive"}, "-hba1s0 "},
    {"AttributeLettersInOrder",
     {"chSystem", "raSystemSet", "chRead", "chHidden", "chDirectory", "chArchive", "raArchiveClear"},
     "-hba0d1h1r1s1 "},
    {"StampNewestIsBarePrefix", {"chStamp"}, "-s "},
    {"StampOriginal", {"chStamp", "raStampOriginal"}, "-s1 "},
    {"LockAllIsBarePrefix", {"chLock"}, "-jl "},
    {"FilenamesBothIsBarePrefix", {"chLong", "raLongBoth"}, "-hf "},
    {"ArchiveBitReset", {"chBit", "raBitReset"}, "-b0 "},
    {"PanelTickedWithNoRadioAddsNothing", {"chFreshen", "!raFreshenOlder"}, ""},
    {"OutputWithEmptyEdit", {"chOutput"}, "-o\"\" "},
    {"ValueKeepsItsBlanks", {"chWork", "edWork=  a b "}, "-w\"  a b \" "},
    {"StripWhateverTheEditHolds", {"chFile", "raFileStrip", "edFile=notes.txt"}, "-zNUL "},
    {"CommentFilename", {"chComment", "edComment=c.txt"}, "-hz\"c.txt\" "},
    {"CommentBoxWithNeitherRadio", {"chCommentFile", "!raCommentFileFilename"}, ""},
    {"SelfExtractorTakesNoPart", {"chSelfExtract"}, ""},
    {"GroupsInOrder", {"chCommentFile", "raCommentFileStrip", "chTest", "chArchive", "chQuery", "chList",
                       "edList=files.lst"},
     "-q -hba1 -ht0 -l\"files.lst\" -jzNUL "},
    {"AssumeBoxAlone", {"chAssume"}, "-jy "},
    {"AssumeLettersInPageOrder", {"chAssume", "chAssumeNext", "chAssumeCreate", "chAssumeOverwriteDirectory"},
     "-jycrv "},
    {"PasswordSpecified", {"chPassword", "edPassword=se cret"}, "-g\"se cret\" "},
    {"PasswordPrompt", {"chPassword", "raPasswordPrompt"}, "-g? "},
    {"NewPasswordRemove", {"chNewPassword", "raNewPasswordRemove"}, "-jg- "},
    {"NewPasswordPrompt", {"chNewPassword", "raNewPasswordPrompt"}, "-jg? "},
    {"NewPasswordSpecified", {"chNewPassword", "edNewPassword=pw"}, "-jg\"pw\" "},
    {"ExcludeMasks", {"chExclude", "edExcludeMask=*.bak *.tmp"}, "-x\"*.bak *.tmp\" "},
    {"ExcludeList", {"chExclude", "raExcludeList", "edExcludeList=skip.lst"}, "-x!\"skip.lst\" "},
    {"AllChapters", {"chChapter"}, "-jb\"-\" "},
    {"ChapterRange", {"chChapter", "!chChapterFirst", "!chChapterLast", "loChapterFrom=2", "loChapterTo=5"},
     "-jb\"2-5\" "},
    {"ChaptersToTheLast", {"chChapter", "!chChapterFirst", "loChapterFrom=3"}, "-jb\"3-\" "},
    {"BeforeToday", {"chBefore"}, "-tb "},
    {"BeforeDaysOld", {"chBefore", "raBeforeDays", "loBeforeDays=30"}, "-tbd\"30\" "},
    {"BeforeDay", {"chBefore", "raBeforeSpecify", "daBefore=20261224"}, "-tb\"20261224\" "},
    {"BeforeTime", {"chBefore", "raBeforeSpecify", "raBeforeTime", "daBefore=101500"}, "-tb\"101500\" "},
    {"AfterToday", {"chAfter"}, "-ta "},
    {"AfterDay", {"chAfter", "raAfterSpecify", "daAfter=20260101"}, "-ta\"20260101\" "},
    {"VolumesAutoDetect", {"chVolume"}, "-va "},
    {"VolumeSizeDefault", {"chVolume", "raVolumeSpecify"}, "-v1440 "},
    {"VolumeSizeSmall", {"chVolume", "raVolumeSpecify", "raVolume720"}, "-v720 "},
    {"VolumeSizeOther", {"chVolume", "raVolumeSpecify", "raVolumeOther", "loVolumeSize=2000"}, "-vs\"2000\" "},
    {"VolumeOptions", {"chVolume", "chVolumePrompt", "edVolumeCommand=format a:", "chVolumeEcho", "chVolumeBeep",
                       "chVolumeTest"},
     "-va -vt -vb -vc\"format a:\" -ve "},
    {"AdvancedItemsComeLast", {"chVolume", "chAssume", "chOutput", "edOutput=o", "chRecurse"},
     "-r -o\"o\" -jy -va "},
    {"PasswordVisibleTakesNoPart", {"chPassword", "chPasswordVisible", "edPassword=x"}, "-g\"x\" "},
};

// QuibForm supplies Form(), and WithParamInterface supplies GetParam() with the current row.
class EncoderTest : public QuibForm, public ::testing::WithParamInterface<EncoderCase> {};

TEST_P(EncoderTest, WritesTheSwitchString)
{
    // An ASSERT or FAIL inside this void helper returns only from the helper, so the comparison
    // below still runs after a bad step name.
    ApplySwitchSteps(Form(), GetParam().steps);
    // An exact comparison, so a missing or extra trailing blank fails the row.
    EXPECT_EQ(Form().GetSwitch(), GetParam().expected);
}

// ValuesIn makes one test instance per element of EncoderCases.
INSTANTIATE_TEST_SUITE_P(Cases, EncoderTest, ::testing::ValuesIn(EncoderCases),
                         ::testing::PrintToStringParamName());

}  // namespace
