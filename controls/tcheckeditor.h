#pragma once
// The "Check List Editor" dialog: a sample list whose items the designer adds,
// replaces, removes and ticks. Its form resource TCHECKEDITOR must be embedded in
// the program that opens it.
#include "vcl/forms.h"
#include "vcl/listbox.h"
#include "vcl/stdctrls.h"

class TCheckEditor : public TForm {
public:
    explicit TCheckEditor(TComponent* owner);
    std::string ClassName() const override { return "TCheckEditor"; }

    TCheckListBox* clSample = nullptr;
    TEdit* edItem = nullptr;
    TBitBtn* biAdd = nullptr;
    TBitBtn* biReplace = nullptr;
    TBitBtn* biRemove = nullptr;
    TBitBtn* biOK = nullptr;
    TBitBtn* biCancel = nullptr;

    // What the three list buttons do after their work: all three disabled, the
    // item text emptied and focused for the next entry.
    void ButtonClick(TObject* Sender);
    // Add is enabled exactly while the item text is not empty.
    void edItemKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    // A selected item enables Replace and Remove and fills the item text; Add keeps
    // the state the last key release gave it.
    void clSampleClick(TObject* Sender);
    // Appends the item text as an unticked item.
    void biAddClick(TObject* Sender);
    // The selected item, if any, takes the item text.
    void biReplaceClick(TObject* Sender);
    void biRemoveClick(TObject* Sender);
};
