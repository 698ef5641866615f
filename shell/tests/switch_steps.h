#pragma once
// Sets switch controls the way a person does, one step at a time: "chRecurse" ticks
// a box or chooses a radio, "!raFreshenOlder" switches a radio off (as decoding a
// bare group prefix leaves it), "edOutput=C:\T" types into an edit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/main.h"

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
        else
            FAIL() << name << " is no switch control";
    }
}
