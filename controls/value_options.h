#pragma once
// Settings that the number and date edits store and load with the form; no
// operation of the controls reads them.
#include <cstdint>

#include "vcl/graphics.h"

class TValueOptions {
public:
    bool ThousandSep() const { return thousandSep_; }
    void SetThousandSep(bool v) { thousandSep_ = v; }
    bool UnSigned() const { return unSigned_; }
    void SetUnSigned(bool v) { unSigned_ = v; }
    // A new control holds black, although the stored default is clRed, so a control
    // placed in the designer stores clBlack.
    TColor NegativeColor() const { return negativeColor_; }
    void SetNegativeColor(TColor v) { negativeColor_ = v; }
    bool IsNil() const { return isNil_; }
    void SetIsNil(bool v) { isNil_ = v; }
    std::int16_t Decimals() const { return decimals_; }
    void SetDecimals(std::int16_t v) { decimals_ = v; }

private:
    bool thousandSep_ = false;
    bool unSigned_ = false;
    TColor negativeColor_ = clBlack;
    bool isNil_ = false;
    std::int16_t decimals_ = 0;
};

// The same for the controls that also store AllowNil.
class TNilValueOptions : public TValueOptions {
public:
    bool AllowNil() const { return allowNil_; }
    void SetAllowNil(bool v) { allowNil_ = v; }

private:
    bool allowNil_ = false;
};
