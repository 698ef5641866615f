// The Options menu: each item is a stored boolean through its check mark, found
// by its component name and written to the state file.
#include <utility>

#include "quib/window/main.h"

namespace {

void Toggle(TFormMain& form, const AnsiString& name)
{
    TMenuItem* item = form.OptionMenu->Items(form.OptionIndex(name));
    item->SetChecked(!item->Checked());
}

constexpr std::pair<const char*, void (TFormMain::*)(TObject*)> kOptionHandlers[] = {
    {"DetectSwitchClick", &TFormMain::DetectSwitchClick},
    {"AutoLoadClick", &TFormMain::AutoLoadClick},
    {"AutoSaveClick", &TFormMain::AutoSaveClick},
    {"ShowHintsClick", &TFormMain::ShowHintsClick},
    {"ViewOutputClick", &TFormMain::ViewOutputClick},
    {"SuppressSuccessClick", &TFormMain::SuppressSuccessClick},
};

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
    for (const auto& [name, method] : kOptionHandlers) Handler(name, method);
}
