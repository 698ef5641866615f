// Start and close of Convert's main window, with real files in a temporary
// program directory and REARJ directory.
#include <gtest/gtest.h>

#include "common/about.h"
#include "convert/tests/convert_fixture.h"

namespace {

class Lifecycle : public ConvertEnvironment {
protected:
    void WriteReArjConfig() const { WriteFile(ReArjDirectory() / "ReArj.CFG", Fixture("virus_format.cfg")); }
    void WriteDefaultSetup() const { WriteFile(ProgramDirectory() / "Convert.CCF", "Archive=/tmp/Small.ZIP\n"); }
};

// An empty Path To ReArj names no folder: no ReArj.CFG is looked for, least of all
// one in the root folder.
TEST_F(Lifecycle, AFirstStartWithoutStateFileNamesNoReArjFolderAndSaysReArjCfgIsMissing)
{
    Script->AnswerBox(IDOK, "Cannot find ReArj.CFG.");
    CreateMainForm();

    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].caption, "Fatal Error");
    EXPECT_EQ(Script->Boxes()[0].flags, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(SleptMilliseconds, 3000);
    EXPECT_EQ(FormMain->PageControl->ActivePage(), FormMain->taDetails);
    EXPECT_TRUE(FormMain->StatusBar->SimplePanel());
    EXPECT_EQ(FormMain->edPath->Text(), "");
    EXPECT_EQ(ExeDirectory, ProgramDirectory().string() + "/");
    EXPECT_EQ(ShellName, "CMD");
}

TEST_F(Lifecycle, TheStartReadsTheStateThenReArjCfgThenTheDefaultSetupWhenAutoLoadIsTicked)
{
    WriteState("AutoLoad=Yes\nShowHints=No\nFormLeft=10\nFormTop=20\nFormWidth=700\nFormHeight=500\n");
    WriteReArjConfig();
    WriteDefaultSetup();
    CreateMainForm();

    EXPECT_EQ(FormMain->edPath->Text(), ReArjDirectory().string());
    EXPECT_EQ(FormMain->edExternal->Text(), "zip");
    EXPECT_EQ(FormMain->edTargetExtractPath->Text(), "");
    EXPECT_EQ(FormMain->edArchive->Text(), "/tmp/Small.ZIP");
    EXPECT_EQ(FormMain->grSource->Caption(), "Source (ZIP)");
    EXPECT_EQ(FormMain->edSourceAddPath->Text(), "zip");
    EXPECT_EQ(FormMain->Caption(), "Convert [" + ProgramDirectory().string() + "/Convert.CCF]");
    EXPECT_FALSE(FormMain->ShowHint());
    EXPECT_EQ(FormMain->Left(), 10);
    EXPECT_EQ(FormMain->Height(), 500);
}

TEST_F(Lifecycle, WithAutoLoadUntickedTheDefaultSetupIsNotRead)
{
    WriteState("AutoLoad=No\n");
    WriteReArjConfig();
    WriteDefaultSetup();
    CreateMainForm();

    EXPECT_EQ(FormMain->edArchive->Text(), "");
    EXPECT_EQ(ConfigFileName, "");
}

// The read of the state file ends at the bad line; the start goes on with every
// later step.
TEST_F(Lifecycle, BoundsThatAreNoNumberEndTheStateFileWithTheConversionErrorAndTheStartGoesOn)
{
    WriteState("AutoLoad=Yes\nFormLeft=abc\nShowHints=No\n");
    WriteReArjConfig();
    WriteDefaultSetup();
    Script->AnswerBox(IDOK, "'ABC' is not a valid integer value");
    CreateMainForm();

    ASSERT_NE(FormMain, nullptr);
    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_TRUE(FormMain->ShowHint());
    EXPECT_EQ(FormMain->edExternal->Text(), "zip");
    EXPECT_EQ(FormMain->edArchive->Text(), "/tmp/Small.ZIP");
    EXPECT_EQ(ShellName, "CMD");
}

// A bad line ends the read of its file, and the close writes that file over from
// none of the window's state; the start reads every other file, which the close
// writes as it always does.
class CutShortStart : public Lifecycle {
protected:
    std::filesystem::path State() const { return ProgramDirectory() / "Convert.CFG"; }
    std::filesystem::path SetupPath() const { return ProgramDirectory() / "Convert.CCF"; }
    std::filesystem::path ReArjConfig() const { return ReArjDirectory() / "ReArj.CFG"; }
};

TEST_F(CutShortStart, ABadNumberInTheStateFileLeavesItAsItWasAndTheStartReadsTheRest)
{
    WriteState("AutoLoad=Yes\nFormTop=1o\nFormWidth=700\n");
    WriteReArjConfig();
    WriteDefaultSetup();
    Script->AnswerBox(IDOK, "'1O' is not a valid integer value");
    CreateMainForm();
    const std::string state = ReadFile(State());
    EXPECT_EQ(FormMain->edExternal->Text(), "zip");
    EXPECT_EQ(FormMain->edArchive->Text(), "/tmp/Small.ZIP");
    FormMain->Close();

    EXPECT_EQ(ReadFile(State()), state);
    EXPECT_EQ(ReadFile(ReArjConfig()), "VIRUS zip\nZIP\n zip -r \"%s\"\n unzip \"%s\"\n D\n");
    EXPECT_NE(ReadFile(SetupPath()).find("\nArchive=/tmp/Small.ZIP\nDeleteOriginal=No\n"), std::string::npos);
}

// The log of a setup is looked for in the REARJ directory, which must be named:
// without it the reading of the default setup ends with the range error.
TEST_F(CutShortStart, ASetupCutShortAtStartIsNotWrittenOverButTheStateReadWholeIs)
{
    WriteFile(State(), "AutoLoad=Yes\n");
    WriteReArjConfig();
    WriteFile(SetupPath(), "LogConvert=my.log\nDeleteOriginal=Yes\n");
    Script->AnswerBox(IDOK, "Cannot find ReArj.CFG.");
    Script->AnswerBox(IDOK, "Range check error");
    CreateMainForm();
    FormMain->edPath->SetText(ReArjDirectory().string());
    FormMain->edPathExit(FormMain->edPath);
    FormMain->Close();

    EXPECT_EQ(ReadFile(SetupPath()), "LogConvert=my.log\nDeleteOriginal=Yes\n");
    EXPECT_NE(ReadFile(State()).find("PathToRearj=" + ReArjDirectory().string() + "\n"), std::string::npos);
    EXPECT_EQ(ReadFile(ReArjConfig()), "VIRUS zip\nZIP\n zip -r \"%s\"\n unzip \"%s\"\n D\n");
}

// The first close after a first start: the state file and the default setup are
// written, and ReArj.CFG nowhere, since no folder was named for it.
TEST_F(Lifecycle, AnEmptyPathToReArjWritesNoReArjCfgIntoTheRoot)
{
    const RootReArjConfig root;
    Script->AnswerBox(IDOK, "Cannot find ReArj.CFG.");
    CreateMainForm();
    FormMain->Exit1->UserClick();

    EXPECT_TRUE(root.Unchanged());
    EXPECT_TRUE(std::filesystem::exists(ProgramDirectory() / "Convert.CFG"));
    EXPECT_EQ(FormMain->SaveReArj(), 1);
}

class Closing : public Lifecycle {
protected:
    Closing()
    {
        WriteState();
        WriteReArjConfig();
        CreateMainForm();
    }
};

TEST_F(Closing, WritesTheStateFileTheDefaultSetupAndReArjCfg)
{
    FormMain->edExternal->SetText("");
    FormMain->Close();

    EXPECT_EQ(ReadFile(ProgramDirectory() / "Convert.CFG"),
              "; ----- Convert Layout -----\n\nAutoSave=Yes\nAutoLoad=No\nAutoReArj=Yes\nShowHints=Yes\n"
              "ViewOutput=No\nPathToRearj=" + ReArjDirectory().string() +
                  "\nFormLeft=405\nFormTop=205\nFormWidth=640\nFormHeight=480\n\n");
    EXPECT_EQ(ReadFile(ReArjDirectory() / "ReArj.CFG"), "ZIP\n zip -r \"%s\"\n unzip \"%s\"\n D\n");
    EXPECT_TRUE(std::filesystem::exists(ProgramDirectory() / "Convert.CCF"));
}

TEST_F(Closing, FileExitRunsTheSameCloseAndWithoutAutoSaveNoSetupIsWritten)
{
    FormMain->AutoSave->UserClick();
    FormMain->Exit1->UserClick();

    EXPECT_FALSE(FormMain->Visible());
    EXPECT_NE(ReadFile(ProgramDirectory() / "Convert.CFG").find("AutoSave=No\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(ProgramDirectory() / "Convert.CCF"));
    EXPECT_EQ(ReadFile(ReArjDirectory() / "ReArj.CFG"), "VIRUS zip\nZIP\n zip -r \"%s\"\n unzip \"%s\"\n D\n");
}

TEST_F(Closing, HelpAboutShowsConvertsOwnAboutBoxModally)
{
    bool beta = false;
    Script->WorkModal([&](TForm& form) {
        const auto& about = dynamic_cast<TFormAbout&>(form);
        EXPECT_EQ(about.laAboutQuib->Caption(), "Convert 1.0");
        beta = about.laAboutBeta && about.laAboutBeta->Caption() == "b3";
        form.SetModalResult(mrCancel);
    });
    FormMain->About2->UserClick();

    EXPECT_EQ(Script->ModalCount(), 1);
    EXPECT_TRUE(beta);
    EXPECT_EQ(FormAbout, nullptr);
}

}  // namespace
