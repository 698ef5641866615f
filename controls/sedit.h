#pragma once
// An edit that holds a text Value of its own, apart from the text it shows.
#include "controls/validate.h"

class TSEdit : public TValidate {
public:
    using TValidate::TValidate;
    std::string ClassName() const override { return "TSEdit"; }
    const AnsiString& Value() const { return value_; }
    void SetValue(const AnsiString& v) { value_ = v; }

private:
    AnsiString value_;
};

namespace Sedit {
// Puts TSEdit on the designer's palette page "Derived".
void Register();
}  // namespace Sedit
