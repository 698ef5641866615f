/*
 * Checks GetSwitch, which writes the ticked panels of the Basic and Medium pages as one switch
 * string. Each case sets controls step by step and compares the text that results. Items come out
 * in a fixed order whatever the click order: simple switches in table order, then the attribute
 * block, then variants, then argument switches. Each item is followed by one blank, and argument
 * values are quoted. Some variants write a bare prefix (-s, -jl, -hf), while a panel with no radio
 * chosen, or the self-extractor box, writes nothing.
 */
#include <ostream>
#include <string>
#include <vector>

#include "shell/tests/quib_fixture.h"
#include "shell/tests/switch_steps.h"

namespace {

struct EncoderCase {
    const char* name;
    std::vector<std::string> steps;
    std::string expected;
};

// Ticking System and Archive alone gives "-hba1s0": Archive writes 1 and System 0 without any
// radio clicked, and the letters always come in a, d, h, r, s order.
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
};

void PrintTo(const EncoderCase& c, std::ostream* os)
{
    *os << c.name;
}

class EncoderTest : public QuibForm, public ::testing::WithParamInterface<EncoderCase> {};

TEST_P(EncoderTest, WritesTheSwitchString)
{
    ApplySwitchSteps(Form(), GetParam().steps);
    EXPECT_EQ(Form().GetSwitch(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EncoderTest, ::testing::ValuesIn(EncoderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
