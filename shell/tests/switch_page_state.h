#pragma once
// What the Basic and Medium pages show, read control by control, so that switch
// tests compare whole pages rather than the few controls a case names.
#include <map>
#include <set>
#include <string>

#include "shell/main.h"

struct SwitchControlState {
    bool checked = false;
    bool enabled = false;
    std::string text;
    TColor color = 0;
    bool operator==(const SwitchControlState&) const = default;
};

inline void ReadSwitchControls(const TWinControl& parent, std::map<std::string, SwitchControlState>& out)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* c = parent.Controls(i);
        if (auto* box = dynamic_cast<TCheckBox*>(c))
            out[c->Name()] = {box->Checked(), box->Enabled(), {}, 0};
        else if (auto* radio = dynamic_cast<TRadioButton*>(c))
            out[c->Name()] = {radio->Checked(), radio->Enabled(), {}, 0};
        else if (auto* edit = dynamic_cast<TEdit*>(c))
            out[c->Name()] = {false, edit->Enabled(), edit->Text(), edit->Color()};
        if (auto* w = dynamic_cast<TWinControl*>(c)) ReadSwitchControls(*w, out);
    }
}

inline std::map<std::string, SwitchControlState> SwitchPageState(const TFormMain& form)
{
    std::map<std::string, SwitchControlState> state;
    ReadSwitchControls(*form.taBasic, state);
    ReadSwitchControls(*form.taMedium, state);
    return state;
}

// Names of the ticked boxes and chosen radios of both pages.
inline std::set<std::string> CheckedSwitchControls(const TFormMain& form)
{
    std::set<std::string> names;
    for (const auto& [name, state] : SwitchPageState(form))
        if (state.checked) names.insert(name);
    return names;
}
