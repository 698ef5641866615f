#pragma once
// What the switch pages show, read control by control, so that switch
// tests compare whole pages rather than the few controls a case names.
#include <map>
#include <set>
#include <string>

#include "quib/window/main.h"
#include "vcl/comctrls.h"
#include "vcl/sysutils_dates.h"

struct SwitchControlState {
    bool checked = false;
    bool enabled = false;
    std::string text;
    TColor color = 0;
    bool operator==(const SwitchControlState&) const = default;
};

// The part of its value that the picker edits: the day, or the time of day. A
// picker not in use shows nothing that the switches carry.
inline std::string PickerShows(const TDateTimePicker& picker)
{
    return picker.Kind() == dtkDate ? "date " + FormatDateTime("yyyymmdd", picker.Date())
                                    : "time " + FormatDateTime("hhnnss", picker.Time());
}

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
        else if (auto* picker = dynamic_cast<TDateTimePicker*>(c))
            out[c->Name()] = {false, picker->Enabled(), picker->Enabled() ? PickerShows(*picker) : "", picker->Color()};
        else if (auto* upDown = dynamic_cast<TUpDown*>(c))
            out[c->Name()] = {false, upDown->Enabled(), {}, 0};
        if (auto* w = dynamic_cast<TWinControl*>(c)) ReadSwitchControls(*w, out);
    }
}

inline std::map<std::string, SwitchControlState> SwitchPageState(const TFormMain& form)
{
    std::map<std::string, SwitchControlState> state;
    ReadSwitchControls(*form.taBasic, state);
    ReadSwitchControls(*form.taMedium, state);
    ReadSwitchControls(*form.taAdvanced, state);
    return state;
}

// Names of the ticked boxes and chosen radios of the switch pages.
inline std::set<std::string> CheckedSwitchControls(const TFormMain& form)
{
    std::set<std::string> names;
    for (const auto& [name, state] : SwitchPageState(form))
        if (state.checked) names.insert(name);
    return names;
}
