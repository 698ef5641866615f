// A FIFO, a socket or a device where Quib reads a file counts as a file that cannot
// be opened, and the read never waits: the start goes on, nothing is loaded, the
// caption names no file and the switch sets keep their mark. A read that waited for
// a FIFO's writer would get the stand-in writer's lines.
#include <gtest/gtest.h>

#include "platform/tests/special_files.h"
#include "quib/tests/config_file_steps.h"

namespace {

using special_files::FifoWriterStandIn;
using special_files::SpecialKind;

constexpr const char* kServed = "AutoLoad=No\nAutoSave=No\n";

class SpecialFileReads : public QuibEnvironment, public ::testing::WithParamInterface<SpecialKind> {
protected:
    std::string Make(const char* name) const
    {
        const std::filesystem::path path = ProgramDirectory() / name;
        std::filesystem::remove(path);
        GetParam().make(path);
        return path.string();
    }
};

TEST_P(SpecialFileReads, LoadingOneAsConfigurationGivesTheFailureAndKeepsTheChangedMark)
{
    const std::string path = Make("special.QCF");
    const FifoWriterStandIn writer(path, kServed);
    CreateMainForm();
    SwitchSetsModified = true;
    EXPECT_EQ(FormMain->LoadConfig(path), 1);
    EXPECT_EQ(FormMain->Caption(), "Quib");
    EXPECT_EQ(ConfigFileName, "");
    EXPECT_TRUE(SwitchSetsModified);
}

TEST_P(SpecialFileReads, AStateFileThatIsOneGivesTheFailureAndTheFormKeepsItsOptions)
{
    const FifoWriterStandIn writer(Make("Quib.CFG"), kServed);
    CreateMainForm();
    EXPECT_EQ(FormMain->LoadQuib(), 1);
    EXPECT_TRUE(FormMain->AutoLoad->Checked());
    EXPECT_TRUE(FormMain->AutoSave->Checked());
}

TEST_P(SpecialFileReads, AnAutoLoadedConfigurationThatIsOneLoadsNothing)
{
    const FifoWriterStandIn writer(Make("Quib.QCF"), kServed);
    CreateMainForm();
    EXPECT_EQ(FormMain->Caption(), "Quib");
    EXPECT_EQ(ConfigFileName, "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileReads, ::testing::ValuesIn(special_files::kSpecialKinds),
                         [](const ::testing::TestParamInfo<SpecialKind>& info) { return info.param.name; });

}  // namespace
