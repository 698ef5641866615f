// The state file "Convert.CFG" in the program directory: the Options menu, the
// REARJ directory and the window's bounds.
#include <array>

#include "convert/main.h"
#include "shell/keyvalue/key_table.h"

namespace {

using keyvalue::Setting;
using Rule = keyvalue::KeyRule<TFormMain>;

constexpr int kCannotOpen = 1;

template <TMenuItem* TFormMain::*item>
std::string ItemText(const TFormMain& form)
{
    return keyvalue::YesNo((form.*item)->Checked());
}

template <TMenuItem* TFormMain::*item>
void TickItem(TFormMain& form, const Setting& setting)
{
    (form.*item)->SetChecked(keyvalue::IsYes(setting.value));
}

template <int (TControl::*get)() const>
std::string BoundText(const TFormMain& form)
{
    return IntToStr((form.*get)());
}

template <void (TControl::*set)(int)>
void SetBound(TFormMain& form, const Setting& setting)
{
    (form.*set)(keyvalue::ToInteger(setting.value));
}

constexpr std::array<Rule, 10> kStateKeys{{
    {"AutoSave", ItemText<&TFormMain::AutoSave>, TickItem<&TFormMain::AutoSave>},
    {"AutoLoad", ItemText<&TFormMain::AutoLoad>, TickItem<&TFormMain::AutoLoad>},
    {"AutoReArj", ItemText<&TFormMain::AutoReArj>, TickItem<&TFormMain::AutoReArj>},
    {"ShowHints", ItemText<&TFormMain::ShowHints>,
     [](TFormMain& form, const Setting& setting) {
         TickItem<&TFormMain::ShowHints>(form, setting);
         form.SetShowHint(form.ShowHints->Checked());
     }},
    {"ViewOutput", ItemText<&TFormMain::ViewOutput>, TickItem<&TFormMain::ViewOutput>},
    // A folder's name keeps its case: names that differ by case are different
    // folders here.
    {"PathToRearj", [](const TFormMain& form) { return form.edPath->Text(); },
     [](TFormMain& form, const Setting& setting) { form.edPath->SetText(setting.written); }},
    {"FormLeft", BoundText<&TControl::Left>, SetBound<&TControl::SetLeft>},
    {"FormTop", BoundText<&TControl::Top>, SetBound<&TControl::SetTop>},
    {"FormWidth", BoundText<&TControl::Width>, SetBound<&TControl::SetWidth>},
    {"FormHeight", BoundText<&TControl::Height>, SetBound<&TControl::SetHeight>},
}};

AnsiString StatePath()
{
    return ExeDirectory + "Convert.CFG";
}

}  // namespace

int TFormMain::SaveConvert()
{
    const std::string text =
        "; ----- Convert Layout -----\n\n" + keyvalue::SettingLines<TFormMain>(kStateKeys, *this) + "\n";
    return keyvalue::WriteTextFile(StatePath(), text).value_or(kCannotOpen);
}

int TFormMain::LoadConvert()
{
    return keyvalue::ReadSettings<TFormMain>(StatePath(), kStateKeys, *this).value_or(kCannotOpen);
}
