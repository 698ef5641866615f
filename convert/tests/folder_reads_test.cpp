// A folder, a FIFO, a socket or a device where Convert reads a file counts as a file
// that cannot be opened, and the read never waits: each reader gives its failure
// code and the window keeps what it had.
#include <gtest/gtest.h>

#include "convert/tests/convert_fixture.h"
#include "platform/tests/special_files.h"

namespace {

struct Reader {
    const char* name;
    const char* where;  // below the program directory
    int (*read)(TFormMain& form, const std::filesystem::path& path);
    int result;
    const char* box;  // the message the reader shows, or nothing
};

void PrintTo(const Reader& c, std::ostream* out)
{
    *out << c.name;
}

const Reader kReaders[] = {
    {"StateFile", "Convert.CFG", [](TFormMain& form, const std::filesystem::path&) { return form.LoadConvert(); }, 1,
     nullptr},
    {"SetupFile", "mine.CCF",
     [](TFormMain& form, const std::filesystem::path& path) { return form.LoadConfig(path.string()); }, -1, nullptr},
    {"ReArjConfig", "rearj/ReArj.CFG", [](TFormMain& form, const std::filesystem::path&) { return form.LoadReArj(); },
     1, "Cannot find ReArj.CFG."},
};

// Each reader's failure, and the window as it was: the REARJ directory, no file in
// the caption, its options and the format table.
class UnopenableReads : public ConvertForm {
protected:
    void ExpectTheFailureAndNothingChanged(const Reader& reader, const std::filesystem::path& path)
    {
        if (reader.box) Script->AnswerBox(IDOK, reader.box);
        const Switches zip = SwitchTable[FormatIndex("ZIP")];

        EXPECT_EQ(reader.read(Form(), path), reader.result);
        EXPECT_EQ(Script->Boxes().size(), reader.box ? 1u : 0u);
        EXPECT_EQ(Form().Caption(), "Convert");
        EXPECT_EQ(ConfigFileName, "");
        EXPECT_EQ(Form().edPath->Text(), ReArjDirectory().string());
        EXPECT_TRUE(Form().AutoSave->Checked());
        EXPECT_EQ(SwitchTable[FormatIndex("ZIP")].AddPath, zip.AddPath);
    }

    std::filesystem::path Place(const Reader& reader) const
    {
        const std::filesystem::path path = ProgramDirectory() / reader.where;
        std::filesystem::remove(path);
        return path;
    }
};

class FolderReads : public UnopenableReads, public ::testing::WithParamInterface<Reader> {};

TEST_P(FolderReads, GiveTheFailureOfAFileThatCannotBeOpenedAndChangeNothing)
{
    const std::filesystem::path folder = Place(GetParam());
    std::filesystem::create_directory(folder);
    ExpectTheFailureAndNothingChanged(GetParam(), folder);
}

INSTANTIATE_TEST_SUITE_P(Readers, FolderReads, ::testing::ValuesIn(kReaders),
                         [](const ::testing::TestParamInfo<Reader>& info) { return info.param.name; });

using SpecialRead = std::tuple<Reader, special_files::SpecialKind>;

class SpecialFileReads : public UnopenableReads, public ::testing::WithParamInterface<SpecialRead> {};

// A reader that waited for a FIFO's writer would get the stand-in writer's lines,
// which change the REARJ directory and the options.
TEST_P(SpecialFileReads, GiveTheFailureOfAFileThatCannotBeOpenedWithoutWaitingAndChangeNothing)
{
    const auto& [reader, kind] = GetParam();
    const std::filesystem::path path = Place(reader);
    kind.make(path);
    const special_files::FifoWriterStandIn writer(path, "Path=/elsewhere\nAutoSave=No\n");
    ExpectTheFailureAndNothingChanged(reader, path);
}

INSTANTIATE_TEST_SUITE_P(Readers, SpecialFileReads,
                         ::testing::Combine(::testing::ValuesIn(kReaders),
                                            ::testing::ValuesIn(special_files::kSpecialKinds)),
                         [](const ::testing::TestParamInfo<SpecialRead>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

class SpecialLogs : public ConvertForm, public ::testing::WithParamInterface<special_files::SpecialKind> {};

// The log view shows a file that cannot be opened as nothing, without a word.
TEST_P(SpecialLogs, LeaveTheLogViewEmptyWithoutWaiting)
{
    const std::filesystem::path log = ReArjDirectory() / "conv.log";
    GetParam().make(log);
    const special_files::FifoWriterStandIn writer(log, "converted\n");
    Form().riLog->SetText("an older log");
    Form().LoadLog("conv.log");
    EXPECT_EQ(Form().riLog->Text(), "");
    EXPECT_TRUE(Script->Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialLogs, ::testing::ValuesIn(special_files::kSpecialKinds),
                         [](const ::testing::TestParamInfo<special_files::SpecialKind>& info) {
                             return info.param.name;
                         });

}  // namespace
