// The state file "Convert.CFG" in the program directory: the Options menu, the
// REARJ directory and the window's bounds.
#include <array>

#include "convert/main.h"
#include "common/keyvalue/key_rules.h"
#include "common/keyvalue/key_table.h"

namespace {

using keyvalue::CheckText;
using keyvalue::CheckWhenYes;
using keyvalue::Setting;
using Rule = keyvalue::KeyRule<TFormMain>;

// Both SaveConvert and LoadConvert return this when the state file cannot be written or read.
constexpr int kCannotOpen = 1;

// Each row pairs a key with a function that gives its text for saving and a function that applies
// a read setting to the form. The whole table goes to SettingLines when saving and to ReadSettings
// when loading.
constexpr std::array<Rule, 10> kStateKeys{{
    {"AutoSave", CheckText<&TFormMain::AutoSave>, CheckWhenYes<&TFormMain::AutoSave>},
    {"AutoLoad", CheckText<&TFormMain::AutoLoad>, CheckWhenYes<&TFormMain::AutoLoad>},
    {"AutoReArj", CheckText<&TFormMain::AutoReArj>, CheckWhenYes<&TFormMain::AutoReArj>},
    {"ShowHints", CheckText<&TFormMain::ShowHints>,
     [](TFormMain& form, const Setting& setting) {
         CheckWhenYes<&TFormMain::ShowHints>(form, setting);
         // Ticking the menu item alone leaves the form's hint display as it was, so the loaded
         // value is applied to the form too.
         form.SetShowHint(form.ShowHints->Checked());
     }},
    {"ViewOutput", CheckText<&TFormMain::ViewOutput>, CheckWhenYes<&TFormMain::ViewOutput>},
    // A folder's name keeps its case: names that differ by case are different
    // folders here.
    {"PathToRearj", [](const TFormMain& form) { return form.edPath->Text(); },
     [](TFormMain& form, const Setting& setting) { form.edPath->SetText(setting.written); }},
    {"FormLeft", keyvalue::NumberText<&TControl::Left>, keyvalue::SetNumber<&TControl::SetLeft>},
    {"FormTop", keyvalue::NumberText<&TControl::Top>, keyvalue::SetNumber<&TControl::SetTop>},
    {"FormWidth", keyvalue::NumberText<&TControl::Width>, keyvalue::SetNumber<&TControl::SetWidth>},
    {"FormHeight", keyvalue::NumberText<&TControl::Height>, keyvalue::SetNumber<&TControl::SetHeight>},
}};

AnsiString StatePath()
{
    // The file name is appended directly, so ExeDirectory must already end in a separator.
    return ExeDirectory + "Convert.CFG";
}

}  // namespace

int TFormMain::SaveConvert()
{
    const std::string text =
        "; ----- Convert Layout -----\n\n" + keyvalue::SettingLines<TFormMain>(kStateKeys, *this) + "\n";
    // The write's outcome is passed to CloseResult, with kCannotOpen as the code for a file that
    // cannot be opened.
    return keyvalue::CloseResult(keyvalue::WriteTextFile(StatePath(), text), kCannotOpen);
}

int TFormMain::LoadConvert()
{
    // An empty result from ReadSettings becomes kCannotOpen (1). The folder-reads tests expect
    // exactly 1 when a folder or a special file stands at this path.
    return keyvalue::ReadSettings<TFormMain>(StatePath(), kStateKeys, *this).value_or(kCannotOpen);
}
