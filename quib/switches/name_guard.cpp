// The guard of the fields that JAR32 takes as names, masks, paths, passwords or a
// size. JAR32 reads a word that begins with "-" as a switch, so a minus sign at
// the start of the text, after a blank or after a double quote is refused.
#include "controls/ledit.h"
#include "quib/window/main.h"

namespace {

bool StartsASwitch(const std::string& text)
{
    return text.starts_with('-') || text.find(" -") != std::string::npos ||
           text.find("\"-") != std::string::npos;
}

}  // namespace

void TFormMain::RegisterNameGuardHandlers()
{
    Handlers(
        VCL_HANDLER(edContentMaskKeyUp), VCL_HANDLER(edContentListKeyUp), VCL_HANDLER(edArchiveKeyUp),
        VCL_HANDLER(edOutputKeyUp),      VCL_HANDLER(edWorkKeyUp),        VCL_HANDLER(edListKeyUp),
        VCL_HANDLER(edFileKeyUp),        VCL_HANDLER(edCommentKeyUp),     VCL_HANDLER(edCommentFileKeyUp),
        VCL_HANDLER(edPasswordKeyUp),    VCL_HANDLER(edNewPasswordKeyUp), VCL_HANDLER(edExcludeListKeyUp),
        VCL_HANDLER(edExcludeMaskKeyUp), VCL_HANDLER(loVolumeSizeKeyUp));
}

// The whole text is judged, not the key: the character just typed is taken to be
// the one before the caret, so that is the one removed. Writing the text back runs
// the edit's OnChange as any change does.
void TFormMain::EnforceNoSwitch(TEdit* Edit, AnsiString Caption)
{
    std::string text = Edit->Text();
    if (!StartsASwitch(text)) return;
    const int caret = Edit->SelStart();
    if (caret > 0) text.erase(static_cast<std::size_t>(caret - 1), 1);
    Edit->SetText(text);
    if (caret > 0) Edit->SetSelStart(caret - 1);
    Application->MessageBox("'-' is not valid.", Caption, MB_OK | MB_ICONSTOP);
}

void TFormMain::edContentMaskKeyUp(TObject*, Word&, TShiftState) { EnforceNoSwitch(edContentMask, "Mask Error"); }
void TFormMain::edContentListKeyUp(TObject*, Word&, TShiftState) { EnforceNoSwitch(edContentList, "List Error"); }
void TFormMain::edArchiveKeyUp(TObject*, Word&, TShiftState) { EnforceNoSwitch(edArchive, "Archive Name Error"); }
void TFormMain::edOutputKeyUp(TObject*, Word&, TShiftState) { EnforceNoSwitch(edOutput, "Output Path Error"); }
void TFormMain::edWorkKeyUp(TObject*, Word&, TShiftState) { EnforceNoSwitch(edWork, "Working Directory Error"); }
void TFormMain::edListKeyUp(TObject*, Word&, TShiftState) { EnforceNoSwitch(edList, "List Filename Error"); }
void TFormMain::edFileKeyUp(TObject*, Word&, TShiftState) { EnforceNoSwitch(edFile, "Comment Filename Error"); }
void TFormMain::edCommentKeyUp(TObject*, Word&, TShiftState) { EnforceNoSwitch(edComment, "Comment Filename Error"); }
void TFormMain::edCommentFileKeyUp(TObject*, Word&, TShiftState)
{
    EnforceNoSwitch(edCommentFile, "Comment Filename Error");
}
void TFormMain::edPasswordKeyUp(TObject*, Word&, TShiftState) { EnforceNoSwitch(edPassword, "Password Error"); }
void TFormMain::edNewPasswordKeyUp(TObject*, Word&, TShiftState) { EnforceNoSwitch(edNewPassword, "Password Error"); }
void TFormMain::edExcludeListKeyUp(TObject*, Word&, TShiftState)
{
    EnforceNoSwitch(edExcludeList, "Exclude Filename Error");
}
void TFormMain::edExcludeMaskKeyUp(TObject*, Word&, TShiftState) { EnforceNoSwitch(edExcludeMask, "Exclude Mask Error"); }
// Runs inside the size edit's own key release, before it parses the text, so the
// size it reads is the text as the guard left it.
void TFormMain::loVolumeSizeKeyUp(TObject*, Word&, TShiftState) { EnforceNoSwitch(loVolumeSize, "Volume Size Error"); }
