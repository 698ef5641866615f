/*
 * Keeps a check list's ticks in CheckState, a string list stored with the form. Loaded copies that
 * list onto the item marks. The designer's editor loads the items and marks into the dialog, and
 * on OK it rebuilds CheckState from the dialog's marks and copies it back onto the list.
 */
#include "controls/tchecklist.h"

#include <memory>

#include "controls/palette_page.h"
#include "controls/tcheckeditor.h"

namespace {

const char* const kTicked = "true";
const char* const kUnticked = "false";

// Only the exact text "true" ticks an item; "True" or "1" leave it unticked.
bool IsTicked(const AnsiString& entry) { return entry == kTicked; }

void CopyMarks(const TStringList& states, TCheckListBox& list)
{
    for (int i = 0; i < states.Count(); ++i) list.SetChecked(i, IsTicked(states[i]));
}

}  // namespace

TCheckList::TCheckList(TComponent* owner) : TCheckListBox(owner)
{
    // A null or non-windowed owner gives no parent.
    if (auto* w = dynamic_cast<TWinControl*>(owner)) SetParent(w);
}

void TCheckList::ReadState(TReader& reader)
{
    // Destroys the owned components before the base reads the state again.
    DestroyComponents();
    TCheckListBox::ReadState(reader);
}

void TCheckList::GetChildren(const std::function<void(TComponent*)>& proc, TComponent*)
{
    for (int i = 0; i < ControlCount(); ++i) proc(Controls(i));
}

void TCheckList::Loaded()
{
    TCheckListBox::Loaded();
    // Runs after the base has finished loading, so the items exist when the marks are set.
    CopyMarks(checkState_, *this);
}

void TCheckComponent::Edit()
{
    // The reference cast throws std::bad_cast if the edited component is not a TCheckList.
    auto& list = dynamic_cast<TCheckList&>(*Component());
    // The dialog is deleted on every way out, including Cancel and the index error below.
    const std::unique_ptr<TCheckEditor> dialog(new TCheckEditor(Application));
    TCheckListBox& sample = *dialog->clSample;
    sample.Items().Assign(list.Items());
    // Reads one entry per item, so a CheckState shorter than the list raises the
    // index error before the dialog is shown.
    for (int i = 0; i < list.Count(); ++i) sample.SetChecked(i, IsTicked(list.CheckState()[i]));
    if (dialog->ShowModal() != mrOk) return;
    list.Items().Assign(sample.Items());
    // CheckState is rebuilt from the dialog's marks, so it ends with exactly one entry per item.
    list.CheckState().Clear();
    for (int i = 0; i < sample.Count(); ++i) list.CheckState().Add(sample.Checked(i) ? kTicked : kUnticked);
    CopyMarks(list.CheckState(), list);
    Designer()->Modified();
}

namespace Tchecklist {

void Register()
{
    vcl::RegisterComponents(kPalettePage, {"TCheckList"});
    // The editor is tied to the class name, so the designer's double click on a TCheckList opens
    // TCheckComponent.
    vcl::RegisterComponentEditor<TCheckComponent>("TCheckList");
}

}  // namespace Tchecklist
