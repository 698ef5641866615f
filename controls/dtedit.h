#pragma once
// A date-time picker whose Value is the picker's own date and time.
#include "controls/value_options.h"
#include "vcl/comctrls.h"

class TDTEdit : public TDateTimePicker, public TNilValueOptions {
public:
    using TDateTimePicker::TDateTimePicker;
    std::string ClassName() const override { return "TDTEdit"; }
    TDateTime GetValue() const { return DateTime(); }
    void SetValue(TDateTime v) { SetDateTime(v); }
};

namespace Dtedit {
// Puts TDTEdit on the designer's palette page "Derived".
void Register();
}  // namespace Dtedit
