// The switch text for sets of options, and the preview a target click shows.
#include <gtest/gtest.h>

#include <functional>

#include "convert/tests/convert_fixture.h"
#include "vcl/testing/case_names.h"

namespace {

// A tick applied to a fresh form and the whole text GetSwitches must then give, with a blank
// before each switch.
struct SwitchCase {
    const char* what;
    std::function<void(TFormMain&)> tick;
    const char* switches;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { testing_support::PrintName(c.what, os); }

// "/tJ" is the starting target, and click order never changes the output: No error clicked before
// Delete still gives " /d /e /tJ".
const SwitchCase kSwitchCases[] = {
    {"nothing", [](TFormMain&) {}, " /tJ"},
    {"delete and no error first", [](TFormMain& f) { f.chNoError->UserClick(), f.chDelete->UserClick(); },
     " /d /e /tJ"},
    {"every simple switch",
     [](TFormMain& f) {
         // Ten boxes produce /d /e /f /i /o /q /r /s, then the target /tJ, then /v /z.
         for (TCheckBox* box : {f.chDelete, f.chNoError, f.chDiskette, f.chIntegrity, f.chOverwrite, f.chQuery,
                                f.chRecurse, f.chSkip, f.chCommand, f.chSimulate})
             box->UserClick();
     },
     " /d /e /f /i /o /q /r /s /tJ /v /z"},
    {"masks with runs of blanks",
     [](TFormMain& f) { f.chExclude->UserClick(), f.edExclude->SetText("  *.txt    *.bak "); },
     " /tJ /x*.txt /x*.bak"},
    {"no mask", [](TFormMain& f) { f.chExclude->UserClick(); }, " /tJ /x"},
    {"Convert without format boxes", [](TFormMain& f) { f.chConvert->UserClick(); }, " /tJ"},
    {"Convert with JAR and YAC",
     [](TFormMain& f) { f.chConvert->UserClick(), f.chConvertYAC->UserClick(), f.chConvertJAR->UserClick(); },
     " /tJ /aJ /aYC"},
    {"format boxes without Convert", [](TFormMain& f) { f.chConvertZIP->SetChecked(true); }, " /tJ"},
    {"work, pre and post as typed",
     [](TFormMain& f) {
         // Values go in as typed, including the trailing blank, and a word holding a blank is
         // quoted whole with its switch letter.
         f.chWork->UserClick(), f.edWork->SetText("/tmp/w ");
         f.chPre->UserClick(), f.edPre->SetText("echo a");
         f.chPost->UserClick(), f.edPost->SetText("echo b");
     },
     " /tJ \"/w/tmp/w \" \"/becho a\" \"/cecho b\""},
    {"values holding quotes, blanks, backslashes and command characters",
     [](TFormMain& f) {
         // A quote inside a word is doubled, "c&d" is quoted although it has no blank, a backslash
         // in an unquoted word stays single, and in "/becho ..." each backslash before a quote is
         // doubled, including the last one before the closing quote.
         f.chExclude->UserClick(), f.edExclude->SetText("a\"b c&d e\\");
         f.chWork->UserClick(), f.edWork->SetText("/tmp/w\\");
         f.chPre->UserClick(), f.edPre->SetText("echo \"a\\\" b\\");
         f.chLog->UserClick(), f.edLog->SetText("my log");
     },
     " /tJ \"/xa\"\"b\" \"/xc&d\" /xe\\ /w/tmp/w\\ \"/becho \"\"a\\\\\"\" b\\\\\" \"/lmy log\""},
    {"backup with the default extension", [](TFormMain& f) { f.chBackup->UserClick(); }, " /tJ /u"},
    {"backup with an extension",
     [](TFormMain& f) { f.chBackup->UserClick(), f.chBackupDefault->UserClick(), f.edBackup->SetText("OLD"); },
     " /tJ /uOLD"},
    {"log without a name", [](TFormMain& f) { f.chLog->UserClick(); }, " /tJ /l"},
    {"log with a name", [](TFormMain& f) { f.chLog->UserClick(), f.edLog->SetText("conv.log"); },
     " /tJ /lconv.log"},
    {"target YAC", [](TFormMain& f) { f.raYC->UserClick(); }, " /tYC"},
};

// Each case runs on its own fresh form.
class SwitchText : public ConvertForm, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchText, FollowsTheTickedOptionsInTheirFixedOrder)
{
    GetParam().tick(Form());
    EXPECT_EQ(Form().GetSwitches(), GetParam().switches);
}

INSTANTIATE_TEST_SUITE_P(OptionSets, SwitchText, ::testing::ValuesIn(kSwitchCases),
                         ::testing::PrintToStringParamName());

using TargetClick = ConvertForm;

// The status bar previews the command as REARJ.EXE, the target switch and the archive path, with
// the blank in "/tmp/a b.ZIP" left unquoted.
TEST_F(TargetClick, ShowsTheFormatsCommandsAndPreviewsTheCommandWithoutQuotes)
{
    Form().edArchive->SetText("/tmp/a b.ZIP");
    Form().raARJ->UserClick();

    EXPECT_EQ(TargetFormat, "ARJ");
    EXPECT_EQ(Form().grTarget->Caption(), "Target (ARJ)");
    // The target group shows ARJ's own commands once ARJ is chosen.
    EXPECT_EQ(Form().edTargetAddPath->Text(), "arj");
    EXPECT_EQ(Form().edTargetAddSwitch->Text(), "a -r -y \"%s\"");
    EXPECT_TRUE(Form().chTargetDirectory->Checked());
    EXPECT_EQ(Form().StatusBar->SimpleText(), "REARJ.EXE /tARJ /tmp/a b.ZIP");
}

TEST_F(TargetClick, StoresTheTargetGroupIntoTheFormatItLeaves)
{
    Form().raZIP->UserClick();
    // The edit made while ZIP is the target must be stored into ZIP's slot when the click moves to
    // ARJ.
    Form().edTargetAddSwitch->SetText("-9 -r \"%s\"");
    Form().raARJ->UserClick();

    EXPECT_EQ(SwitchTable[FormatIndex("ZIP")].AddSwitch, "-9 -r \"%s\"");
    EXPECT_EQ(Form().edTargetAddSwitch->Text(), "a -r -y \"%s\"");
}

}  // namespace
