// A folder where Convert reads a file counts as a file that cannot be opened: each
// reader gives its failure code and the window keeps what it had.
#include <gtest/gtest.h>

#include "convert/tests/convert_fixture.h"

namespace {

struct FolderRead {
    const char* name;
    const char* where;  // below the program directory
    int (*read)(TFormMain& form, const std::filesystem::path& path);
    int result;
    const char* box;  // the message the reader shows, or nothing
};

void PrintTo(const FolderRead& c, std::ostream* out)
{
    *out << c.name;
}

const FolderRead kFolderReads[] = {
    {"StateFile", "Convert.CFG", [](TFormMain& form, const std::filesystem::path&) { return form.LoadConvert(); }, 1,
     nullptr},
    {"SetupFile", "mine.CCF",
     [](TFormMain& form, const std::filesystem::path& path) { return form.LoadConfig(path.string()); }, -1, nullptr},
    {"ReArjConfig", "rearj/ReArj.CFG", [](TFormMain& form, const std::filesystem::path&) { return form.LoadReArj(); },
     1, "Cannot find ReArj.CFG."},
};

class FolderReads : public ConvertForm, public ::testing::WithParamInterface<FolderRead> {};

TEST_P(FolderReads, GiveTheFailureOfAFileThatCannotBeOpenedAndChangeNothing)
{
    const std::filesystem::path folder = ProgramDirectory() / GetParam().where;
    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    if (GetParam().box) Script->AnswerBox(IDOK, GetParam().box);
    const Switches zip = SwitchTable[FormatIndex("ZIP")];

    EXPECT_EQ(GetParam().read(Form(), folder), GetParam().result);
    EXPECT_EQ(Script->Boxes().size(), GetParam().box ? 1u : 0u);
    EXPECT_EQ(Form().Caption(), "Convert");
    EXPECT_EQ(ConfigFileName, "");
    EXPECT_EQ(Form().edPath->Text(), ReArjDirectory().string());
    EXPECT_TRUE(Form().AutoSave->Checked());
    EXPECT_EQ(SwitchTable[FormatIndex("ZIP")].AddPath, zip.AddPath);
}

INSTANTIATE_TEST_SUITE_P(Readers, FolderReads, ::testing::ValuesIn(kFolderReads),
                         [](const ::testing::TestParamInfo<FolderRead>& info) { return info.param.name; });

}  // namespace
