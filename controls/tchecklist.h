#pragma once
// A check-list box whose check marks are stored with the form, and the designer's
// editor for it.
#include "vcl/designer.h"
#include "vcl/listbox.h"

class TCheckList : public TCheckListBox {
public:
    // A windowed owner becomes the list's parent.
    explicit TCheckList(TComponent* owner);
    std::string ClassName() const override { return "TCheckList"; }

    // One entry per item, in item order: "true" for a ticked item, anything else
    // (compared exactly) for an unticked one. Ticking an item at run time does not
    // change it; only the editor's OK writes it.
    TStringList& CheckState() { return checkState_; }
    const TStringList& CheckState() const { return checkState_; }

    // Drops what the list owns before its stored state is read again.
    void ReadState(TReader& reader) override;
    // Every child control, in child order, whoever owns it.
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

protected:
    // Applies CheckState to the items once the form is read; an entry beyond the
    // last item raises the list's index error. Child controls are not consulted,
    // whatever their names.
    void Loaded() override;

private:
    TStringList checkState_;
};

// Opens the "Check List Editor" on the list the designer is editing; on OK it
// writes the items, the marks and CheckState back and tells the designer.
class TCheckComponent : public TComponentEditor {
public:
    using TComponentEditor::TComponentEditor;
    void Edit() override;
};

namespace Tchecklist {
// Puts TCheckList on the designer's palette page "Derived" and TCheckComponent as
// its component editor.
void Register();
}  // namespace Tchecklist
