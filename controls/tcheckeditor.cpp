/*
 * Drives the check list editor dialog. A click on an item loads it into the edit box. A key
 * release in the edit enables Add. Add, Replace and Remove each change the sample list and then
 * call ButtonClick, which disables all three buttons and clears the edit box for the next entry.
 */
#include "controls/tcheckeditor.h"

TCheckEditor::TCheckEditor(TComponent* owner) : TForm(owner)
{
    Fields(VCL_FIELD(clSample),
           VCL_FIELD(edItem),
           VCL_FIELD(biAdd),
           VCL_FIELD(biReplace),
           VCL_FIELD(biRemove),
           VCL_FIELD(biOK),
           VCL_FIELD(biCancel));
    Handlers(VCL_HANDLER(edItemKeyUp),
             VCL_HANDLER(clSampleClick),
             VCL_HANDLER(biAddClick),
             VCL_HANDLER(biReplaceClick),
             VCL_HANDLER(biRemoveClick));
    LoadFromResource("TCHECKEDITOR");
}

void TCheckEditor::ButtonClick(TObject*)
{
    biAdd->SetEnabled(false);
    biReplace->SetEnabled(false);
    biRemove->SetEnabled(false);
    edItem->Clear();
    edItem->SetFocus();
}

void TCheckEditor::edItemKeyUp(TObject*, Word&, TShiftState)
{
    // Runs on every key release, so typing a backspace that empties the text disables Add again.
    biAdd->SetEnabled(!edItem->Text().empty());
}

void TCheckEditor::clSampleClick(TObject*)
{
    const int i = clSample->ItemIndex();
    // ItemIndex is -1 with no selection, which leaves Replace and Remove disabled.
    biRemove->SetEnabled(i > -1);
    biReplace->SetEnabled(i > -1);
    if (i > -1) edItem->SetText(clSample->Items()[i]);
}

void TCheckEditor::biAddClick(TObject* Sender)
{
    clSample->Items().Add(edItem->Text());
    ButtonClick(Sender);
}

void TCheckEditor::biReplaceClick(TObject* Sender)
{
    const int i = clSample->ItemIndex();
    // Without a selection, Replace changes nothing but still resets the dialog.
    if (i > -1) clSample->Items().Put(i, edItem->Text());
    ButtonClick(Sender);
}

void TCheckEditor::biRemoveClick(TObject* Sender)
{
    // Remove is enabled only by clSampleClick with an item selected, and ButtonClick disables it
    // again after each removal.
    clSample->Items().Delete(clSample->ItemIndex());
    ButtonClick(Sender);
}
