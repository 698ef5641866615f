// The Config tab's groups kept in step with the per-format table, and REARJ's
// configuration file read and written through the window.
#include <gtest/gtest.h>

#include "convert/tests/convert_fixture.h"

namespace {

using FormatGroups = ConvertForm;

TEST_F(FormatGroups, TheConfigurationRoundTripsFromCrLfToTableOrder)
{
    WriteFile(ReArjDirectory() / "ReArj.CFG", Fixture("mixed_crlf.cfg"));
    Form().LoadReArj();
    EXPECT_EQ(Form().edExternal->Text(), "scan -q");
    EXPECT_EQ(Form().SaveReArj(), 0);

    // The ZIP block of the first file was replaced, the ARJ block merged.
    EXPECT_EQ(ReadFile(ReArjDirectory() / "ReArj.CFG"), Fixture("mixed_written.cfg"));
}

// The extension in any case is the format of the name upper-cased, as REARJ finds
// it through the adapter. An extension of no format, in the middle of typing or
// none at all, shows an empty group that takes no typing, and leaves every entry
// as it was.
TEST_F(FormatGroups, TheSourceGroupShowsTheEntryOfTheExtensionUpperCased)
{
    const struct {
        const char* archive;
        const char* caption;
        const char* addPath;
        const char* extractPath;
    } cases[] = {
        {"small.ARJ", "Source (ARJ)", "arj", "arj"},   {"small.Z", "Source (Z)", "", ""},
        {"small.ZIP", "Source (ZIP)", "zip", "unzip"}, {"low.zip", "Source (ZIP)", "zip", "unzip"},
        {"low", "Source ()", "", ""},                  {"low.Zip", "Source (ZIP)", "zip", "unzip"},
        {"low.arj", "Source (ARJ)", "arj", "arj"},
    };
    for (const auto& c : cases) {
        Form().edArchive->SetText(c.archive);
        const bool configured = *c.addPath != '\0';
        EXPECT_EQ(Form().grSource->Caption(), c.caption);
        EXPECT_EQ(Form().edSourceAddPath->Text(), c.addPath) << c.archive;
        EXPECT_EQ(Form().edSourceExtractPath->Text(), c.extractPath) << c.archive;
        EXPECT_EQ(Form().chSourceDirectory->Checked(), configured) << c.archive;
        const TControl* const group[] = {Form().edSourceAddPath,     Form().edSourceAddSwitch,
                                         Form().edSourceExtractPath, Form().edSourceExtractSwitch,
                                         Form().chSourceSystem,      Form().chSourceDirectory};
        for (const TControl* control : group)
            EXPECT_EQ(control->Enabled(), configured) << c.archive << " " << control->Name();
    }
    EXPECT_EQ(SwitchTable[FormatIndex("ZIP")].ExtractPath, "unzip");
}

// What is typed into the group of a lower-case extension is the format's own, and
// reaches ReArj.CFG at the close.
TEST_F(FormatGroups, TypingIntoTheGroupOfALowerCaseExtensionReachesReArjCfg)
{
    Form().edArchive->SetText("/tmp/small.zip");
    Form().edSourceAddPath->SetText("mycmd");
    Form().Close();

    EXPECT_NE(ReadFile(ReArjDirectory() / "ReArj.CFG").find("ZIP\n mycmd -r \"%s\" . -i *\n"), std::string::npos);
}

TEST_F(FormatGroups, WithSourceAndTargetTheSameTheTargetGroupWins)
{
    Form().raZIP->UserClick();
    Form().edArchive->SetText("small.ZIP");
    Form().edSourceAddSwitch->SetText("from source");
    Form().edTargetAddSwitch->SetText("from target");
    Form().SaveReArj();

    EXPECT_EQ(SwitchTable[FormatIndex("ZIP")].AddSwitch, "from target");
}

TEST_F(FormatGroups, AGroupWithoutAddPathStoresNothing)
{
    Form().edArchive->SetText("small.ZIP");
    Form().edSourceAddPath->SetText("  ");
    Form().edSourceAddSwitch->SetText("lost");
    Form().SaveSource();

    EXPECT_EQ(SwitchTable[FormatIndex("ZIP")].AddPath, "zip");
    EXPECT_EQ(SwitchTable[FormatIndex("ZIP")].AddSwitch, "-r \"%s\" . -i *");
}

TEST_F(FormatGroups, TheGroupStoresTrimmedTextsAndFlagsSystemBeforeDirectory)
{
    Form().edArchive->SetText("small.ARC");
    Form().edSourceAddPath->SetText(" pkpak ");
    Form().chSourceDirectory->UserClick();
    Form().chSourceSystem->UserClick();
    Form().edArchive->SetText("");

    const Switches& arc = SwitchTable[FormatIndex("ARC")];
    EXPECT_EQ(arc.AddPath, "pkpak");
    EXPECT_EQ(arc.SupportFlags, "AD");
    EXPECT_EQ(Form().grSource->Caption(), "Source ()");
}

TEST_F(FormatGroups, LeavingThePathWithAWrongDirectoryReportsTheMissingFileEachTime)
{
    Form().ShowForm();
    Form().edPath->UserFocus();
    Form().edPath->SetText((ProgramDirectory() / "nowhere").string());
    for (int leave = 0; leave < 2; ++leave) {
        Script->AnswerBox(IDOK, "Cannot find ReArj.CFG.");
        Form().edArchive->UserFocus();
        Form().edPath->UserFocus();
    }
    EXPECT_EQ(Script->Boxes().size(), 2u);
    EXPECT_EQ(SwitchTable[FormatIndex("ZIP")].AddPath, "zip");
}

}  // namespace
