// The Options menu: each item is a stored boolean through its check mark, found
// by its component name and written to the state file.
#include "quib/window/main.h"

namespace {

void Toggle(TFormMain& form, const AnsiString& name)
{
    TMenuItem* item = form.OptionMenu->Items(form.OptionIndex(name));
    item->SetChecked(!item->Checked());
}

}  // namespace

int TFormMain::OptionIndex(const AnsiString& Name)
{
    for (int index = 0; index < OptionMenu->Count(); ++index)
        if (OptionMenu->Items(index)->Name().find(Name) != AnsiString::npos) return index;
    return -1;
}

void TFormMain::DetectSwitchClick(TObject*)
{
    Toggle(*this, "DetectSwitch");
}

void TFormMain::AutoLoadClick(TObject*)
{
    Toggle(*this, "AutoLoad");
}

void TFormMain::AutoSaveClick(TObject*)
{
    Toggle(*this, "AutoSave");
}

// The tool-tips of every control follow the item at once.
void TFormMain::ShowHintsClick(TObject*)
{
    Toggle(*this, "ShowHint");
    SetShowHint(OptionMenu->Items(OptionIndex("ShowHint"))->Checked());
}

void TFormMain::ViewOutputClick(TObject*)
{
    Toggle(*this, "ViewOutput");
}

void TFormMain::SuppressSuccessClick(TObject*)
{
    Toggle(*this, "SuppressSuccess");
}

void TFormMain::RegisterOptionHandlers()
{
    Handlers(
        VCL_HANDLER(DetectSwitchClick),
        VCL_HANDLER(AutoLoadClick),
        VCL_HANDLER(AutoSaveClick),
        VCL_HANDLER(ShowHintsClick),
        VCL_HANDLER(ViewOutputClick),
        VCL_HANDLER(SuppressSuccessClick));
}
