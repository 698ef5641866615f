#pragma once
// An edit that keeps a signed 32-bit integer Value beside its text.
#include <cstdint>

#include "controls/number_edit.h"
#include "controls/value_options.h"

class TLEdit : public TNumberEdit<std::int32_t>, public TNilValueOptions {
public:
    using TNumberEdit::TNumberEdit;
    std::string ClassName() const override { return "TLEdit"; }
};

namespace Ledit {
// Puts TLEdit on the designer's palette page "Derived".
void Register();
}  // namespace Ledit
