#pragma once
// The reading and writing actions that most key tables share, for a target that
// holds its settings in members: a check mark (a check box or a menu item) as
// "Yes" or "No", and a whole number read through a getter and set through a
// setter. Each names the member as its template argument, so that a table row is
// {"Key", CheckText<&T::box>, CheckWhenYes<&T::box>}.
#include <string>

#include "common/keyvalue/key_value.h"

namespace keyvalue {

template <auto member, class Target>
std::string CheckText(const Target& target)
{
    return YesNo((target.*member)->Checked());
}

template <auto member, class Target>
void CheckWhenYes(Target& target, const Setting& setting)
{
    (target.*member)->SetChecked(IsYes(setting.value));
}

template <auto get, class Target>
std::string NumberText(const Target& target)
{
    return std::to_string((target.*get)());
}

template <auto set, class Target>
void SetNumber(Target& target, const Setting& setting)
{
    (target.*set)(ToInteger(setting.value));
}

}  // namespace keyvalue
