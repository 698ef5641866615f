// The main window as its form resource builds it: every control's caption and
// hint, and the states the controls open with.
#include <gtest/gtest.h>

#include <stdexcept>

#include "convert/tests/convert_fixture.h"

namespace {

using FormResource = ConvertForm;

// One control, looked up by its component name, with the caption it should show and its hint. The
// hint is empty when none is given.
struct Labelled {
    const char* name;
    const char* caption;
    const char* hint = "";
};

// The path edits share this hint. The interlocks tests show that a double click on them opens a
// chooser.
constexpr const char* kPathHint = "Enter Path or double click for Open Dialog";
// Most target radio buttons carry this hint; raRAR, raUC2 and raYC are listed with none.
constexpr const char* kTargetHint = "Click to view command, double click to execute conversion";

// Captions keep the resource's '&' accelerator marks and '&&' escapes, as in "Skip Count && Size
// Verify". Some names differ from their captions, for example raYC shows "YAC".
constexpr Labelled kLabelled[] = {
    {"taDetails", "&Archives"},
    {"grSimple", "&Simple Switches"},
    {"chDelete", "Delete Original Archive"},
    {"chNoError", "Report No Archive Error"},
    {"chDiskette", "Convert Diskette Archives"},
    {"chIntegrity", "Check Program Integrity"},
    {"chOverwrite", "Overwrite Existing Target"},
    {"chQuery", "Query Each Conversion"},
    {"chRecurse", "Recurse Subdirectories"},
    {"chSkip", "Skip Count && Size Verify"},
    {"chCommand", "Run External Command"},
    {"chSimulate", "Simulate Conversion"},
    {"grArchive", "Source Archive"},
    {"edArchive", "", kPathHint},
    {"grExternal", "External Command"},
    {"edExternal", ""},
    {"grPath", "Path To ReArj"},
    {"edPath", "", kPathHint},
    {"chBackup", "Backup Extension"},
    {"chBackupDefault", "Default"},
    {"TabSheet1", "&Basic"},
    {"GroupBox2", "Internal Archives"},
    {"chConvert", "Convert"},
    {"biAll", "All"},
    {"biNone", "None"},
    {"chConvertARC", "ARC"},
    {"chConvertARJ", "ARJ"},
    {"chConvertDWC", "DWC"},
    {"chConvertHYP", "HYP"},
    {"chConvertJAR", "JAR"},
    {"chConvertLZH", "LZH"},
    {"chConvertLZS", "LZS"},
    {"chConvertPAK", "PAK"},
    {"chConvertRAR", "RAR"},
    {"chConvertUC2", "UC2"},
    {"chConvertYAC", "YAC"},
    {"chConvertZIP", "ZIP"},
    {"chConvertZOO", "ZOO"},
    {"chExclude", "Exclude Masks"},
    {"chWork", "Working Directory"},
    {"edWork", "", "Enter a directory or double click to execute Open dialog"},
    {"chPre", "Pre-execute Command"},
    {"chPost", "Post-execute Command"},
    {"taConfig", "&Config"},
    {"grSource", "Source"},
    {"grTarget", "Target (J)"},
    {"chSourceDirectory", "Directory Support"},
    {"chSourceSystem", "System and Hidden File Support"},
    {"chTargetDirectory", "Directory Support"},
    {"chTargetSystem", "System and Hidden File Support"},
    {"laSourceAdd", "Add Command Path"},
    {"Label1", "Add Command Switches"},
    {"Label2", "Extract Command Path"},
    {"laSourceExtract", "Extract Command Switches"},
    {"laTargetAdd", "Add Command Path"},
    {"Label3", "Add Command Switches"},
    {"laTargetExtract", "Extract Command Path"},
    {"Label4", "Extract Command Switches"},
    {"edSourceAddPath", "", kPathHint},
    {"edSourceExtractPath", "", kPathHint},
    {"edTargetAddPath", "", kPathHint},
    {"edTargetExtractPath", "", kPathHint},
    {"edSourceAddSwitch", ""},
    {"edTargetExtractSwitch", ""},
    {"TabSheet2", "&Logger"},
    {"chLog", "Log Conversion Data"},
    {"raLogOverwrite", "Overwrite"},
    {"raLogAppend", "Append"},
    {"edLog", "", kPathHint},
    {"laNuvShadow", "Nv"},
    {"laNuv", "Nv", "Click for Explorer"},
    {"grCommand", "Target"},
    {"raARC", "ARC", kTargetHint},
    {"raARJ", "ARJ", kTargetHint},
    {"raDWC", "DWC", kTargetHint},
    {"raHYP", "HYP", kTargetHint},
    {"raJAR", "JAR", kTargetHint},
    {"raLZH", "LZH", kTargetHint},
    {"raLZS", "LZS", kTargetHint},
    {"raPAK", "PAK", kTargetHint},
    {"raRAR", "RAR"},
    {"raUC2", "UC2"},
    {"raYC", "YAC"},
    {"raZIP", "ZIP", kTargetHint},
    {"raZOO", "ZOO", kTargetHint},
};

TControl& Control(const TFormMain& form, const char* name)
{
    // The cast turns a non-control component into null, so a name that is missing or names
    // something other than a control throws instead of giving a null reference.
    TControl* control = dynamic_cast<TControl*>(form.FindComponent(name));
    if (!control) throw std::runtime_error(std::string("no control ") + name);
    return *control;
}

TEST_F(FormResource, EveryControlHasItsCaptionAndHint)
{
    for (const Labelled& c : kLabelled) {
        const TControl& control = Control(Form(), c.name);
        // Edit rows carry an empty caption that is not compared; only their hint is checked.
        if (!dynamic_cast<const TEdit*>(&control)) {
            EXPECT_EQ(control.Caption(), c.caption) << c.name;
        }
        EXPECT_EQ(control.Hint(), c.hint) << c.name;
    }
}

// The enabled and checked state a box or radio button has straight after the form is created.
struct Opening {
    const char* name;
    bool enabled;
    bool checked;
};

// raLogOverwrite opens checked yet disabled, so a log mode is set before logging is switched on.
constexpr Opening kOpenings[] = {
    {"chDelete", true, false},        {"chBackup", true, false},      {"chBackupDefault", false, false},
    {"chConvert", true, false},       {"chConvertARC", false, false}, {"chConvertZOO", false, false},
    {"chExclude", true, false},       {"chWork", true, false},        {"chLog", true, false},
    {"raLogOverwrite", false, true},  {"raLogAppend", false, false},  {"raJAR", true, true},
    {"raARC", true, false},           {"raZOO", true, false},         {"chSourceSystem", true, false},
};

bool Checked(const TControl& control)
{
    // Anything that is not a check box must be a radio button; otherwise the reference
    // dynamic_cast throws std::bad_cast and the test fails.
    if (const auto* box = dynamic_cast<const TCheckBox*>(&control)) return box->Checked();
    return dynamic_cast<const TRadioButton&>(control).Checked();
}

TEST_F(FormResource, BoxesAndButtonsOpenInTheirStates)
{
    for (const Opening& c : kOpenings) {
        const TControl& control = Control(Form(), c.name);
        EXPECT_EQ(control.Enabled(), c.enabled) << c.name;
        EXPECT_EQ(Checked(control), c.checked) << c.name;
    }
    // All and None stay disabled until Convert is ticked.
    EXPECT_FALSE(Form().biAll->Enabled());
    EXPECT_FALSE(Form().biNone->Enabled());
    EXPECT_EQ(Form().biAll->Kind(), bkAll);
    EXPECT_EQ(Form().biNone->Kind(), bkNo);
    // The backup and log edits open disabled and silver, the same off state the interlocks tests
    // check after unticking.
    for (const TEdit* edit : {Form().edBackup, Form().edLog}) {
        EXPECT_FALSE(edit->Enabled()) << edit->Name();
        EXPECT_EQ(edit->Color(), clSilver) << edit->Name();
    }
    // edWork shows its own hint whatever the form's hint setting is.
    EXPECT_FALSE(Form().edWork->ParentShowHint());
    EXPECT_TRUE(Form().edWork->ShowHint());
    EXPECT_TRUE(Form().riLog->ReadOnly());
    // The Archives tab is the page shown first.
    EXPECT_EQ(Form().PageControl->ActivePage(), Form().taDetails);
}

// A menu item, reached through a member pointer, with its caption, check mark and enabled state.
struct MenuCase {
    TMenuItem* TFormMain::*item;
    const char* caption;
    bool checked;
    bool enabled;
};

// Auto Save, Auto Save ReArj.CFG and Show Hints open checked. The three help items other than
// About open disabled.
constexpr MenuCase kMenu[] = {
    {&TFormMain::File1, "&File", false, true},
    {&TFormMain::LoadConfiguration1, "&Load Configuration", false, true},
    {&TFormMain::SaveConfiguration1, "&Save Configuration", false, true},
    {&TFormMain::SaveConfigurationAs, "Save Configuration &As", false, true},
    {&TFormMain::Exit1, "&Exit", false, true},
    {&TFormMain::OptionMenu, "&Options", false, true},
    {&TFormMain::AutoSave, "Auto &Save Current State", true, true},
    {&TFormMain::AutoLoad, "Auto &Load Previous State", false, true},
    {&TFormMain::AutoReArj, "Auto Save &ReArj.CFG", true, true},
    {&TFormMain::ShowHints, "Show &Hints", true, true},
    {&TFormMain::ViewOutput, "&View Output", false, true},
    {&TFormMain::Help3, "&Help", false, true},
    {&TFormMain::Contents3, "&Contents", false, false},
    {&TFormMain::SearchforHelpOn2, "&Search for Help On...", false, false},
    {&TFormMain::HowtoUseHelp2, "&How to Use Help", false, false},
    {&TFormMain::About2, "&About...", false, true},
};

TEST_F(FormResource, TheMenusHaveTheirItemsAndMarks)
{
    for (const MenuCase& c : kMenu) {
        const TMenuItem& item = *(Form().*c.item);
        // The caption labels each failure, because a member pointer cannot be printed to name the
        // item.
        EXPECT_EQ(item.Caption(), c.caption) << c.caption;
        EXPECT_EQ(item.Checked(), c.checked) << c.caption;
        EXPECT_EQ(item.Enabled(), c.enabled) << c.caption;
    }
}

}  // namespace
