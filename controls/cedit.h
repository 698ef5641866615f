#pragma once
// An edit that keeps a floating Value beside its text; it parses with the
// locale's decimal separator and writes the general float format.
#include "controls/number_edit.h"
#include "controls/value_options.h"

class TCEdit : public TNumberEdit<double>, public TValueOptions {
public:
    using TNumberEdit::TNumberEdit;
    std::string ClassName() const override { return "TCEdit"; }
};

namespace Cedit {
// Puts TCEdit on the designer's palette page "Derived".
void Register();
}  // namespace Cedit
