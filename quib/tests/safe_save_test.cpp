// Quib's saves on a disk without room: Save Configuration, the state file and the
// Auto Save at close each leave the old file byte for byte, give the failure of
// the close, and keep the switch sets marked changed.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "common/keyvalue/tests/failing_folders.h"
#include "common/testing/box_checks.h"
#include "platform/environment.h"
#include "quib/tests/config_file_steps.h"

namespace {

using keyvalue::testing::FailingFolder;
using keyvalue::testing::FailingKind;

// The three old contents that SetUp writes before the folder starts failing; ExpectOldFiles wants
// each back byte for byte.
constexpr const char* kOldState = "; old state\nAutoLoad=No\nFormLeft=7\n";
constexpr const char* kOldAutoSaved = "; old auto save\nOptionsForCommand a=-r \n";
constexpr const char* kOldChosen = "; old chosen\nOptionsForCommand x=-y \n";

class SafeSave : public QuibForm, public ::testing::WithParamInterface<FailingKind> {
protected:
    // The parameter's make builds the failing folder from ProgramDirectory(), so each instance of
    // the suite runs every test on another kind of failing disk.
    SafeSave() : failing_(GetParam().make(ProgramDirectory())) {}
    void SetUp() override
    {
        // A kind that cannot be set up here gives a non-empty Refusal, and the test is skipped
        // with that text instead of failing.
        if (!failing_->Refusal().empty()) GTEST_SKIP() << failing_->Refusal();
        // The old files are written while the folder still works, before Fail(0) at the end of
        // SetUp.
        std::ofstream(In("Quib.CFG")) << kOldState;
        std::ofstream(In("Quib.QCF")) << kOldAutoSaved;
        std::ofstream(In("mine.QCF")) << kOldChosen;
        // ExeName and ExeDirectory point into the failing folder, so the state file Quib.CFG and
        // the auto-saved Quib.QCF are looked for there; ConfigFileName names the chosen file.
        ExeName = In("Quib");
        ExeDirectory = failing_->Folder().string() + "/";
        ConfigFileName = In("mine.QCF");
        SwitchSetsModified = true;
        failing_->Fail(0);
    }
    std::string In(const char* name) const { return (failing_->Folder() / name).string(); }
    void ExpectOldFiles() const
    {
        // Recover comes first, so the reads below see the folder as it was left rather than fail
        // on it.
        failing_->Recover();
        EXPECT_EQ(FileText(In("Quib.CFG")), kOldState);
        EXPECT_EQ(FileText(In("Quib.QCF")), kOldAutoSaved);
        EXPECT_EQ(FileText(In("mine.QCF")), kOldChosen);
        // Exactly three entries: a save that failed may leave no other file beside the old ones.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(failing_->Folder()),
                                std::filesystem::directory_iterator()),
                  3);
    }

    std::unique_ptr<FailingFolder> failing_;
};

// The person asked for the save, and is told that it failed.
TEST_P(SafeSave, SaveConfigurationSaysItFailedAndKeepsTheOldFileAndTheSwitchSetsMarkedChanged)
{
    // Both saves report the same text, made of the file's path, the kind's reason and the closing
    // sentence.
    const std::string failed = "Cannot save the configuration to\n" + In("mine.QCF") + "\n" + GetParam().reason +
                               "\n\nThe file was left as it was.";
    // Each answer is queued before the click that shows its box.
    Script->AnswerBox(IDOK, failed);
    Form().SaveConfiguration1->UserClick();
    EXPECT_TRUE(SwitchSetsModified);
    // The Save As dialog is answered with the same chosen file, so both saves try to replace
    // mine.QCF.
    Script->AcceptFile(In("mine.QCF"));
    Script->AnswerBox(IDOK, failed);
    Form().SaveConfigurationAs1->UserClick();
    EXPECT_TRUE(SwitchSetsModified);
    ExpectBoxes(Script->Boxes(), 2, "Error", MB_OK | MB_ICONSTOP);
    ExpectOldFiles();
}

// An old file holds switches that the window no longer has: JAR32 must not get it.
TEST_P(SafeSave, ARunWhoseConfigurationCannotBeSavedStartsNoJar32AndSaysWhy)
{
    // With chSaveConfig ticked the run saves the configuration first, and that failed save is what
    // stops JAR32.
    Form().chSaveConfig->SetChecked(true);
    Form().raCommandExtract->SetChecked(true);
    Script->AnswerBox(IDOK, "Cannot save the configuration to\n" + In("mine.QCF") + "\n" + GetParam().reason +
                                "\n\nJAR32 was not started, so that it does not work with the settings the file "
                                "held before.");
    // JAR_CFG_FILE is set before the run so that the test can show it is unset afterwards.
    platform::SetEnv("JAR_CFG_FILE", In("mine.QCF"));
    Form().buGoClick(Form().raCommandExtract);
    EXPECT_TRUE(Jar32Starts().empty());
    EXPECT_FALSE(platform::GetEnv("JAR_CFG_FILE"));
    ExpectOldFiles();
}

TEST_P(SafeSave, TheConfigurationAndTheStateFileGiveTheFailureOfTheirClose)
{
    // Both calls return EOF, the failure of the file's close.
    EXPECT_EQ(Form().SaveConfig(In("mine.QCF")), EOF);
    EXPECT_EQ(Form().SaveQuib(), EOF);
    ExpectOldFiles();
}

TEST_P(SafeSave, TheCloseWithAutoSaveLeavesTheAutoSavedConfigurationAndTheStateAsTheyWere)
{
    // The mark is cleared, so the close is tested with no changed switch sets pending.
    SwitchSetsModified = false;
    Form().Close();
    ExpectOldFiles();
}

// One instance per entry of kFailingKinds, named by FailingKindName.
INSTANTIATE_TEST_SUITE_P(Disks, SafeSave, ::testing::ValuesIn(keyvalue::testing::kFailingKinds),
                         keyvalue::testing::FailingKindName);

}  // namespace
