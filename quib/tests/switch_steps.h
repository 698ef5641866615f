#pragma once
// Sets switch controls the way a person does, one step at a time: "chRecurse" ticks
// a box or chooses a radio, "!raFreshenOlder" switches a radio off (as decoding a
// bare group prefix leaves it), "edOutput=C:\T" types into an edit and
// "daBefore=20261224" sets the day of a date picker ("daBefore=101500" its time).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quib/window/main.h"
#include "vcl/comctrls.h"
#include "vcl/sysutils_dates.h"

// "yyyymmdd" sets the day, "hhnnss" the time of day.
inline void SetPickerStep(TDateTimePicker& picker, const std::string& value)
{
    auto digits = [&value](std::size_t at, std::size_t count) { return std::stoi(value.substr(at, count)); };
    if (value.size() == 8) picker.SetDate(EncodeDate(digits(0, 4), digits(4, 2), digits(6, 2)));
    else picker.SetTime(EncodeTime(digits(0, 2), digits(2, 2), digits(4, 2), 0));
}

inline void ApplySwitchSteps(TFormMain& form, const std::vector<std::string>& steps)
{
    for (const std::string& step : steps) {
        const auto equals = step.find('=');
        const bool off = step.starts_with('!');
        const std::string name = step.substr(off ? 1 : 0, equals == std::string::npos ? std::string::npos
                                                                                        : equals);
        TComponent* c = form.FindComponent(name);
        ASSERT_NE(c, nullptr) << name;
        if (auto* edit = dynamic_cast<TEdit*>(c))
            edit->SetText(step.substr(equals + 1));
        else if (auto* box = dynamic_cast<TCheckBox*>(c))
            box->SetChecked(!off);
        else if (auto* radio = dynamic_cast<TRadioButton*>(c))
            radio->SetChecked(!off);
        else if (auto* picker = dynamic_cast<TDateTimePicker*>(c))
            SetPickerStep(*picker, step.substr(equals + 1));
        else
            FAIL() << name << " is no switch control";
    }
}
