// A folder where Quib reads a file counts as a file that cannot be opened: nothing
// is loaded, the caption names no file and the switch sets keep their mark.
#include <gtest/gtest.h>

#include "quib/tests/config_file_steps.h"

namespace {

class FolderReads : public QuibEnvironment {
protected:
    std::string Folder(const char* name) const
    {
        const std::filesystem::path folder = ProgramDirectory() / name;
        std::filesystem::create_directory(folder);
        return folder.string();
    }
};

TEST_F(FolderReads, LoadingAFolderAsConfigurationGivesTheFailureAndKeepsTheChangedMark)
{
    CreateMainForm();
    SwitchSetsModified = true;
    EXPECT_EQ(FormMain->LoadConfig(Folder("folder.QCF")), 1);
    EXPECT_EQ(FormMain->Caption(), "Quib");
    EXPECT_EQ(ConfigFileName, "");
    EXPECT_TRUE(SwitchSetsModified);
}

TEST_F(FolderReads, AStateFileThatIsAFolderGivesTheFailureAndTheFormKeepsItsOptions)
{
    Folder("Quib.CFG");
    CreateMainForm();
    EXPECT_EQ(FormMain->LoadQuib(), 1);
    EXPECT_TRUE(FormMain->AutoLoad->Checked());
    EXPECT_TRUE(FormMain->AutoSave->Checked());
}

TEST_F(FolderReads, AnAutoLoadedConfigurationThatIsAFolderLoadsNothing)
{
    Folder("Quib.QCF");
    CreateMainForm();
    EXPECT_EQ(FormMain->Caption(), "Quib");
    EXPECT_EQ(ConfigFileName, "");
}

TEST_F(FolderReads, AConfigurationOnTheCommandLineThatIsAFolderLoadsNothing)
{
    const std::string folder = Folder("mine.CFG");
    AnsiString caption;
    AnsiString current;
    Script->OnMessageLoop([&] {
        caption = FormMain->Caption();
        current = ConfigFileName;
        FormMain->Close();
    });
    WinMain(folder);
    EXPECT_EQ(caption, "Quib");
    EXPECT_EQ(current, "");
}

}  // namespace
