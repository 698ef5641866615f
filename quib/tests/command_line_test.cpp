// The command line the status bar shows when a command is chosen.
#include "quib/commands/command_table.h"
#include "quib/tests/quib_fixture.h"

namespace {

class CommandLine : public QuibForm {
protected:
    // Ticks the switches while Add Files is current, then leaves it and comes
    // back, so that the line shows Add Files with its stored switches.
    AnsiString LineOfAddFilesWith(std::initializer_list<TCheckBox*> switches)
    {
        // Leaving Add Files stores the ticked switches in its set, and choosing it again loads
        // that set and rewrites the status line.
        for (TCheckBox* box : switches) box->SetChecked(true);
        Form().raCommandExtract->SetChecked(true);
        Form().raCommandAddFile->SetChecked(true);
        return Form().StatusBar1->SimpleText();
    }
};

TEST_F(CommandLine, ShowsProgramCommandQuotedArchiveMasksAndSwitches)
{
    Form().edArchive->SetText("C:\\ARC\\BACKUP.J");
    Form().edContentMask->SetText("*.TXT *.DOC");
    // Recurse is ticked before Yes, yet the line reads "-y -r ", so the order comes from the
    // switch encoder, not from the order of ticking.
    EXPECT_EQ(LineOfAddFilesWith({Form().chRecurse, Form().chYes}),
              "JAR32.EXE a \"C:\\ARC\\BACKUP.J\" *.TXT *.DOC -y -r ");
    EXPECT_TRUE(Form().StatusBar1->SimplePanel());
}

TEST_F(CommandLine, ListFileReplacesTheMasks)
{
    Form().edArchive->SetText("/arc/backup.j");
    Form().edContentMask->SetText("*.TXT");
    Form().edContentList->SetText("QUIB.LST");
    Form().raContentList->SetChecked(true);
    // A chosen list file takes the masks' place as !"QUIB.LST", quoted, and "*.TXT" is dropped.
    EXPECT_EQ(LineOfAddFilesWith({}), "JAR32.EXE a \"/arc/backup.j\" !\"QUIB.LST\" ");
}

TEST_F(CommandLine, ProgramPieceFollowsThePathAsTyped)
{
    // An empty path gives the bare name; a path is joined with "/" even after a trailing slash, so
    // "/opt/jar/" gives a double slash; a space or a tab quotes the whole program.
    const struct {
        const char* path;
        const char* program;
    } cases[] = {
        {"", "JAR32.EXE "},
        {"/opt/jar", "/opt/jar/JAR32.EXE "},
        {"/opt/jar/", "/opt/jar//JAR32.EXE "},
        {"/opt/Program Files", "\"/opt/Program Files/JAR32.EXE\" "},
        {"/opt/tab\there", "\"/opt/tab\there/JAR32.EXE\" "},
    };
    for (const auto& c : cases) {
        Form().edPath->SetText(c.path);
        EXPECT_EQ(Form().GetProgram(), c.program) << c.path;
    }
}

TEST_F(CommandLine, EmptyArchiveGivesTwoQuotes)
{
    // Even an empty archive is quoted, and two spaces follow the quotes.
    EXPECT_EQ(Form().GetArchive(), "\"\"  ");
}

TEST_F(CommandLine, CommandWordAndArchiveChangeFollowTheTable)
{
    // changes records ArchiveChanging per command: true for a, ac, c, d, da, dc, f, m and u, false
    // for the rest.
    const struct {
        TRadioButton* TFormMain::*radio;
        const char* word;
        bool changes;
    } cases[] = {
        {&TFormMain::raCommandAddFile, "a ", true},
        {&TFormMain::raCommandAddChapter, "ac ", true},
        {&TFormMain::raCommandComment, "c ", true},
        {&TFormMain::raCommandDeleteFile, "d ", true},
        {&TFormMain::raCommandDeleteAll, "da ", true},
        {&TFormMain::raCommandDeleteChapter, "dc ", true},
        {&TFormMain::raCommandExtract, "e ", false},
        {&TFormMain::raCommandFreshen, "f ", true},
        {&TFormMain::raCommandListContent, "l ", false},
        {&TFormMain::raCommandListChapter, "lc ", false},
        {&TFormMain::raCommandListShort, "ls ", false},
        {&TFormMain::raCommandListTechnical, "lt ", false},
        {&TFormMain::raCommandMove, "m ", true},
        {&TFormMain::raCommandRecover, "rh ", false},
        {&TFormMain::raCommandScan, "sl ", false},
        {&TFormMain::raCommandIntegrity, "t ", false},
        {&TFormMain::raCommandUpdate, "u ", true},
        {&TFormMain::raCommandVerbose, "v ", false},
        {&TFormMain::raCommandFull, "x ", false},
        {&TFormMain::raCommandCopy, "y ", false},
    };
    for (const auto& c : cases) {
        (Form().*c.radio)->SetChecked(true);
        // The cases stand in the order of the command indexes.
        EXPECT_EQ(Form().CommandIndex(), &c - cases) << c.word;
        EXPECT_EQ(CommandNames[CurrentCommand], (Form().*c.radio)->Caption());
        EXPECT_EQ(Form().GetCommand(), c.word);
        EXPECT_EQ(ArchiveChanging, c.changes) << c.word;
    }
}

// With no command checked the index is -1, the command word is a single space and ArchiveChanging
// stays true; clicking and Go then leave CurrentCommand at 0 and start nothing.
TEST_F(CommandLine, NoCommandCheckedIsHarmless)
{
    Form().raCommandAddFile->SetChecked(false);
    EXPECT_EQ(Form().CommandIndex(), -1);
    EXPECT_EQ(Form().GetCommand(), " ");
    EXPECT_TRUE(ArchiveChanging);
    Form().CommandClick(nullptr);
    Form().buGoClick(nullptr);
    EXPECT_EQ(CurrentCommand, 0);
    EXPECT_TRUE(Jar32Starts().empty());
}

}  // namespace
