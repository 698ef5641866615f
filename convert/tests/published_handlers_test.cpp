// The handlers the main window publishes without binding them to an event: the
// form reader finds each by name, and each does its one job when called.
#include <gtest/gtest.h>

#include "convert/tests/convert_fixture.h"

namespace {

using PublishedHandlers = ConvertForm;

// Every handler the main window publishes without binding it to an event belongs in this list, so
// that the lookup test below covers it.
constexpr const char* kUnbound[] = {"edPathEnter", "edSourceExtractSwitchExit", "edTargetAddPathExit",
                                    "paConvertExit"};

// The name is streamed into each failing check, so the message says which handler the form reader
// could not find.
TEST_F(PublishedHandlers, TheFormReaderFindsEachByName)
{
    for (const char* name : kUnbound) EXPECT_NE(Form().FindHandler(name), nullptr) << name;
}

// The VIRUS line of the new folder's file sets the external command, and its ARC block fills that
// slot, while ZIP keeps what the fixture had loaded: the read merges into the table rather than
// clearing it.
TEST_F(PublishedHandlers, EnteringThePathReadsTheReArjConfigurationOfItsFolder)
{
    const std::filesystem::path other = ProgramDirectory() / "other";
    std::filesystem::create_directory(other);
    WriteFile(other / "ReArj.CFG", "VIRUS scan\nARC\n pkpak -a\n pkunpak\n \n");
    Form().edPath->SetText(other.string());
    Form().edPathEnter(Form().edPath);

    EXPECT_EQ(Form().edExternal->Text(), "scan");
    EXPECT_EQ(SwitchTable[FormatIndex("ARC")].AddPath, "pkpak");
    EXPECT_EQ(SwitchTable[FormatIndex("ZIP")].AddPath, "zip");
}

// A folder with no ReArj.CFG must raise exactly one box, the one the script answers.
TEST_F(PublishedHandlers, EnteringAPathWithoutReArjConfigurationSaysItIsMissing)
{
    Form().edPath->SetText((ProgramDirectory() / "nowhere").string());
    Script->AnswerBox(IDOK, "Cannot find ReArj.CFG.");
    Form().edPathEnter(Form().edPath);
    EXPECT_EQ(Script->Boxes().size(), 1u);
}

// A handler that stores one edit's text, untrimmed, into one field of the entry of
// the group's format.
struct FieldStore {
    const char* name;
    // The handler under test, called on the form as if the edit had lost focus.
    void (TFormMain::*handler)(TObject*);
    // The edit whose text the handler reads.
    TEdit* TFormMain::*edit;
    // The global naming the group's format, set before the handler runs so that it picks the table
    // entry.
    AnsiString* format;
    // The one field of that entry the handler must write.
    AnsiString Switches::*field;
};

// Lets the test framework print a case by its name instead of its bytes.
void PrintTo(const FieldStore& c, std::ostream* out)
{
    *out << c.name;
}

// The source group writes the extract switch and the target group the add path.
const FieldStore kFieldStores[] = {
    {"SourceExtractSwitch", &TFormMain::edSourceExtractSwitchExit, &TFormMain::edSourceExtractSwitch, &SourceFormat,
     &Switches::ExtractSwitch},
    {"TargetAddPath", &TFormMain::edTargetAddPathExit, &TFormMain::edTargetAddPath, &TargetFormat,
     &Switches::AddPath},
};

class StoringExit : public PublishedHandlers, public ::testing::WithParamInterface<FieldStore> {
protected:
    // The edit is passed as the sender, as a real exit would pass it.
    void Leave(const AnsiString& format, const AnsiString& text)
    {
        *GetParam().format = format;
        (Form().*GetParam().edit)->SetText(text);
        (Form().*GetParam().handler)(Form().*GetParam().edit);
    }
};

// The copy with only the chosen field changed is compared field by field, so a write into a
// neighbouring field fails too; the blanks on both sides of "-x" show that nothing is trimmed.
TEST_P(StoringExit, StoresTheUntrimmedTextIntoThatFieldOnly)
{
    const Switches before = SwitchTable[FormatIndex("ZIP")];
    Leave("ZIP", "  -x  ");

    Switches expected = before;
    expected.*GetParam().field = "  -x  ";
    const Switches& zip = SwitchTable[FormatIndex("ZIP")];
    EXPECT_EQ(zip.AddPath, expected.AddPath);
    EXPECT_EQ(zip.AddSwitch, expected.AddSwitch);
    EXPECT_EQ(zip.ExtractPath, expected.ExtractPath);
    EXPECT_EQ(zip.ExtractSwitch, expected.ExtractSwitch);
    EXPECT_EQ(zip.SupportFlags, expected.SupportFlags);
}

// "Z" is no format's name, so no entry of the table may take the text.
TEST_P(StoringExit, AFormatThatIsNoNameStoresNothing)
{
    Leave("Z", "lost");
    for (const Switches& entry : SwitchTable) EXPECT_NE(entry.*GetParam().field, "lost");
}

INSTANTIATE_TEST_SUITE_P(Fields, StoringExit, ::testing::ValuesIn(kFieldStores),
                         [](const ::testing::TestParamInfo<FieldStore>& info) { return info.param.name; });

TEST_F(PublishedHandlers, LeavingTheFormatBoxesTicksConvertExactlyWhenOneIsTicked)
{
    Form().chConvertZIP->SetChecked(true);
    // The group box is passed as the sender; the Convert box follows the ZIP box both ways.
    Form().paConvertExit(Form().GroupBox2);
    EXPECT_TRUE(Form().chConvert->Checked());

    Form().chConvertZIP->SetChecked(false);
    Form().paConvertExit(Form().GroupBox2);
    EXPECT_FALSE(Form().chConvert->Checked());
}

}  // namespace
