#pragma once
// What the integer and floating edits share: a number Value beside the text, its
// write routine, the parse on every key release and the font coloured by sign.
#include <type_traits>

#include "controls/key_release_parse.h"
#include "controls/validate.h"

template <class V>
class TNumberEdit : public TValidate {
public:
    using TValidate::TValidate;

    // Value follows the text only on a key release in the control, through SetText
    // and through the form reader; other changes of the text leave it as it was.
    V Value() const { return value_; }
    // The write routine of Value: sets Value, always rewrites the text from it (so
    // "0012" becomes "12") and colours the font by its sign.
    void SetText(V v)
    {
        value_ = v;
        TValidate::SetText(ValueText(v));
        SetColor();
    }
    using TValidate::SetText;
    using TValidate::SetColor;

    // The form's OnKeyUp runs first and sees the Value of the previous release;
    // then the text is parsed into Value (see ParseKeyRelease) and the font coloured.
    void KeyUp(Word& key, TShiftState shift) override
    {
        TValidate::KeyUp(key, shift);
        ParseKeyRelease(*this, [this](const AnsiString& s) { value_ = ParseValue(s); });
        SetColor();
    }

protected:
    void SetColor() { Font().SetColor(value_ < 0 ? clRed : clNavy); }

private:
    static AnsiString ValueText(V v)
    {
        if constexpr (std::is_floating_point_v<V>) return FloatToStr(v);
        else return IntToStr(v);
    }
    static V ParseValue(const AnsiString& s)
    {
        if constexpr (std::is_floating_point_v<V>) return StrToFloat(s);
        else return StrToInt(s);
    }

    V value_ = 0;
};
