// The pieces of a JAR32 command line that do not come from the switch panels, and
// the line shown in the status bar. Each piece ends in one blank, so the pieces
// join with nothing in between.
#include "shell/main.h"

namespace {

constexpr const char* kProgramName = "JAR32.EXE";

// JAR32 splits its command line by the original platform's run-time rules. A
// name there never held a double quote; one here may, so it is written \" and
// the backslashes that come to stand before a quote are doubled: every name
// reaches JAR32 whole, and names without quotes are written as they are.
AnsiString Quoted(const AnsiString& text)
{
    AnsiString quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : text) {
        if (c == '"') quoted.append(backslashes + 1, '\\');
        backslashes = c == '\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    quoted.append(backslashes, '\\');
    return quoted + "\"";
}

}  // namespace

AnsiString TFormMain::GetProgram()
{
    const AnsiString& folder = edPath->Text();
    return (folder.empty() ? AnsiString(kProgramName) : folder + "/" + kProgramName) + " ";
}

AnsiString TFormMain::GetArchive()
{
    // Masks stay unquoted: several masks separated by blanks are separate words.
    const AnsiString selection =
        raContentList->Checked() ? " !" + Quoted(edContentList->Text()) : " " + edContentMask->Text();
    return Quoted(edArchive->Text()) + selection + " ";
}

AnsiString TFormMain::CommandLineText()
{
    return GetProgram() + GetCommand() + GetArchive() + GetSwitch();
}

void TFormMain::ShowCommandLine(const AnsiString& line)
{
    StatusBar1->SetSimplePanel(true);
    StatusBar1->SetSimpleText(line);
    StatusBar1->Repaint();
}
