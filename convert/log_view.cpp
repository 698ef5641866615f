// The log view of the Logger tab: REARJ's log file shown as it stands.
#include "convert/main.h"
#include "common/keyvalue/text_file.h"

// A relative name is found in the REARJ directory; a file that cannot be opened
// leaves the view empty without a word.
void TFormMain::LoadLog(const AnsiString& FileName)
{
    riLog->Clear();
    EnterReArjDirectory();
    AnsiString text;
    keyvalue::ReadTextPieces(FileName, [&](const std::string& line) { text += line; });
    riLog->SetText(text);
}

// Enter shows the named log; the key does not reach the edit.
void TFormMain::edLogKeyPress(TObject*, char& Key)
{
    if (Key != '\r') return;
    Key = 0;
    LoadLog(edLog->Text());
}
