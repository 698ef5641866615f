// The pieces of a JAR32 command line that do not come from the switch panels, and
// the line shown in the status bar. Each piece ends in one blank, so the pieces
// join with nothing in between.
#include "platform/process.h"
#include "quib/window/main.h"
#include "quib/switches/password_items.h"

namespace {

constexpr const char* kProgramName = "JAR32.EXE";

}  // namespace

// A folder with a blank, a quote or a command character is quoted, so that the
// program stays one word on the command line of a visible run and in the status
// bar that shows it.
AnsiString TFormMain::GetProgram()
{
    const AnsiString& folder = edPath->Text();
    const AnsiString program = folder.empty() ? AnsiString(kProgramName) : folder + "/" + kProgramName;
    return platform::WordOnLine(program) + " ";
}

AnsiString TFormMain::GetArchive()
{
    // Masks stay unquoted: several masks separated by blanks are separate words. The
    // archive and the list file are quoted so that JAR32, and the interpreter of a
    // visible run, read each name whole, with no character of it ending the word or
    // adding a command.
    const AnsiString selection =
        raContentList->Checked() ? " !" + platform::QuotedWord(edContentList->Text()) : " " + edContentMask->Text();
    return platform::QuotedWord(edArchive->Text()) + selection + " ";
}

AnsiString TFormMain::CommandLineText()
{
    return GetProgram() + GetCommand() + GetArchive() + PasswordsMasked(GetSwitch());
}

void TFormMain::ShowCommandLine(const AnsiString& line)
{
    StatusBar1->SetSimplePanel(true);
    StatusBar1->SetSimpleText(line);
    StatusBar1->Repaint();
}
