#pragma once
// The common base of the library's single-line edits that keep a typed value
// beside their text.
#include "vcl/stdctrls.h"

class TValidate : public TEdit {
public:
    using TEdit::TEdit;
    std::string ClassName() const override { return "TValidate"; }
};

// A unit's namespace is its name with only the first letter in upper case, so that
// the check list's unit does not collide with its class.
namespace Validate {
// Puts TValidate on the designer's palette page "Derived".
void Register();
}  // namespace Validate
