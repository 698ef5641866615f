// Convert's saves on a disk without room: the state file, the default setup and
// REARJ's configuration each stay byte for byte as they were, and each writer
// gives the failure of its close.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>

#include "common/keyvalue/tests/failing_folders.h"
#include "common/testing/box_checks.h"
#include "convert/tests/convert_fixture.h"

namespace {

using keyvalue::testing::FailingFolder;
using keyvalue::testing::FailingKind;

// Pairs a file name with the exact text the file must still hold after every failed save.
struct OldFile {
    const char* name;
    const char* text;
};

// ExpectOldFilesAlone compares each of these files byte for byte and requires the folder to hold
// exactly these names, so any extra file left behind by a save also fails the test.
constexpr OldFile kOldFiles[] = {
    {"Convert.CFG", "; old state\nAutoSave=No\nFormLeft=7\n"},
    {"Convert.CCF", "; old setup\nArchive=/old/Small.ZIP\n"},
    {"ReArj.CFG", "ZIP\n zip -old \"%s\"\n unzip \"%s\"\n D\n"},
};

class SafeSave : public ConvertForm, public ::testing::WithParamInterface<FailingKind> {
protected:
    // The failing folder is made from the test's parameter when the test object is constructed,
    // which is before SetUp runs.
    SafeSave() : failing_(GetParam().make(ProgramDirectory())) {}
    void SetUp() override
    {
        // A disk kind that cannot be set up on this machine reports why in Refusal, and the test
        // is skipped rather than failed.
        if (!failing_->Refusal().empty()) GTEST_SKIP() << failing_->Refusal();
        // The old files are written while the folder still accepts writes, and Fail is called only
        // after ExeDirectory and edPath point Convert's saves into the folder.
        for (const OldFile& file : kOldFiles) WriteFile(In(file.name), file.text);
        ExeDirectory = failing_->Folder().string() + "/";
        Form().edPath->SetText(failing_->Folder().string());
        failing_->Fail(0);
    }
    std::filesystem::path In(const char* name) const { return failing_->Folder() / name; }
    void ExpectOldFilesAlone() const
    {
        // Recovering first keeps the reading back and the folder listing from being hit by the
        // failing disk.
        failing_->Recover();
        std::set<std::string> names;
        for (const OldFile& file : kOldFiles) {
            EXPECT_EQ(ReadFile(In(file.name)), file.text) << file.name;
            names.insert(file.name);
        }
        // Comparing sets of names ignores the order the directory lists them in.
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(failing_->Folder()))
            found.insert(entry.path().filename().string());
        EXPECT_EQ(found, names);
    }

    std::unique_ptr<FailingFolder> failing_;
};

TEST_P(SafeSave, TheCloseLeavesEveryOldFileAsItWas)
{
    // Closing the form runs the saves that close makes while the disk refuses writes.
    Form().Close();
    ExpectOldFilesAlone();
}

TEST_P(SafeSave, EachWriterGivesTheFailureOfItsClose)
{
    // Each writer returns EOF from <cstdio> when its write cannot be completed.
    EXPECT_EQ(Form().SaveConvert(), EOF);
    EXPECT_EQ(Form().SaveConfig(In("Convert.CCF").string()), EOF);
    EXPECT_EQ(Form().SaveReArj(), EOF);
    ExpectOldFilesAlone();
}

// The person asked for these saves, and is told that they failed.
TEST_P(SafeSave, TheFileMenusSavesSayTheyFailed)
{
    const std::string setup = In("Convert.CCF").string();
    const std::string failed =
        "Cannot save the configuration to\n" + setup + "\n" + GetParam().reason + "\n\nThe file was left as it was.";
    // Save Configuration needs a current file name, so one is set here.
    ConfigFileName = setup;
    Script->AnswerBox(IDOK, failed);
    Form().SaveConfiguration1->UserClick();
    Script->AcceptFile(setup);
    Script->AnswerBox(IDOK, failed);
    Form().SaveConfigurationAs->UserClick();
    // Both menu items must have shown one stop box each, titled "Error".
    ExpectBoxes(Script->Boxes(), 2, "Error", MB_OK | MB_ICONSTOP);
    ExpectOldFilesAlone();
}

// REARJ would convert with the commands ReArj.CFG held before the window's.
TEST_P(SafeSave, ARunWhoseReArjCfgCannotBeSavedStartsNoConverter)
{
    // This test relies on AutoSave being ticked at start.
    ASSERT_TRUE(Form().AutoSave->Checked());
    Form().edArchive->SetText(In("Convert.CCF").string());
    const std::string failed = "Cannot save the configuration to\n" + In("ReArj.CFG").string() + "\n" +
                               GetParam().reason +
                               "\n\nREARJ was not started, so that it does not work with the commands the file "
                               "held before.";
    Script->AnswerBox(IDOK, failed);
    Form().raZIP->UserClick();
    Form().raZIP->UserDblClick();
    ExpectBoxes(Script->Boxes(), 1, "Convert Execution Error", MB_OK | MB_ICONSTOP);
    // An empty log shows that no converter was started.
    EXPECT_EQ(Form().riLog->Text(), "");
    ExpectOldFilesAlone();
}

// One instance of every test runs for each kind in kFailingKinds, named by FailingKindName.
INSTANTIATE_TEST_SUITE_P(Disks, SafeSave, ::testing::ValuesIn(keyvalue::testing::kFailingKinds),
                         keyvalue::testing::FailingKindName);

}  // namespace
