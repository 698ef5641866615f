#include "quib/switches/advanced_values.h"

#include <algorithm>
#include <cctype>

#include "controls/ledit.h"
#include "vcl/comctrls.h"
#include "vcl/sysutils_convert.h"
#include "vcl/sysutils_dates.h"
#include "vcl/sysutils_exceptions.h"

namespace {

using F = TFormMain;

bool AllDigits(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

int Digits(const std::string& s, std::size_t at, std::size_t count)
{
    return StrToInt(s.substr(at, count));
}

// The edit's text as it stands, not trimmed and not checked.
template <auto Edit>
std::string EditText(const TFormMain& form)
{
    return (form.*Edit)->Text();
}

template <auto Edit>
bool SetEditText(TFormMain& form, const std::string& value)
{
    (form.*Edit)->SetText(value);
    return true;
}

template <auto Edit>
constexpr AdvancedValue EditValue{&EditText<Edit>, &SetEditText<Edit>};

// A day is written as yyyymmdd and a time of day as hhnnss; the Time radio tells
// which of the two the picker edits, and the other part is left as it is.
template <auto Picker, auto TimeRadio>
std::string PickerText(const TFormMain& form)
{
    const TDateTimePicker& picker = *(form.*Picker);
    return (form.*TimeRadio)->Checked() ? FormatDateTime("hhnnss", picker.Time())
                                        : FormatDateTime("yyyymmdd", picker.Date());
}

template <auto Picker, auto TimeRadio>
bool SetPicker(TFormMain& form, const std::string& value)
{
    if (!AllDigits(value) || (value.size() != 8 && value.size() != 6)) return false;
    try {
        if (value.size() == 8) {
            (form.*Picker)->SetDate(EncodeDate(Digits(value, 0, 4), Digits(value, 4, 2), Digits(value, 6, 2)));
        } else {
            const TDateTime time = EncodeTime(Digits(value, 0, 2), Digits(value, 2, 2), Digits(value, 4, 2), 0);
            (form.*TimeRadio)->SetChecked(true);
            (form.*Picker)->SetTime(time);
        }
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

template <auto Picker, auto TimeRadio>
constexpr AdvancedValue PickerValue{&PickerText<Picker, TimeRadio>, &SetPicker<Picker, TimeRadio>};

// "from-to"; an end that First or Last fixes stays empty.
std::string ChapterRangeText(const TFormMain& form)
{
    const std::string from = form.chChapterFirst->Checked() ? std::string() : form.loChapterFrom->Text();
    const std::string to = form.chChapterLast->Checked() ? std::string() : form.loChapterTo->Text();
    return from + '-' + to;
}

// The range rules convert both texts whenever one changes, so only plain whole
// numbers are written into the edits.
bool IsRangeEnd(const std::string& s)
{
    return s.empty() || (AllDigits(s) && StrToIntDef(s, -1) >= 0);
}

// Each end given frees its box first, which shows 1 (or the From text) before the
// number is written, so the range rules see a valid pair at every step.
bool SetChapterRange(TFormMain& form, const std::string& value)
{
    const auto dash = value.find('-');
    if (dash == std::string::npos) return false;
    const std::string from = value.substr(0, dash);
    const std::string to = value.substr(dash + 1);
    if (!IsRangeEnd(from) || !IsRangeEnd(to)) return false;
    if (!from.empty()) {
        form.chChapterFirst->SetChecked(false);
        form.loChapterFrom->SetText(from);
    }
    if (!to.empty()) {
        form.chChapterLast->SetChecked(false);
        form.loChapterTo->SetText(to);
    }
    return true;
}

}  // namespace

const AdvancedValue PasswordValue = EditValue<&F::edPassword>;
const AdvancedValue NewPasswordValue = EditValue<&F::edNewPassword>;
const AdvancedValue ExcludeMaskValue = EditValue<&F::edExcludeMask>;
const AdvancedValue ExcludeListValue = EditValue<&F::edExcludeList>;
const AdvancedValue BeforeDaysValue = EditValue<&F::loBeforeDays>;
const AdvancedValue VolumeSizeValue = EditValue<&F::loVolumeSize>;
const AdvancedValue VolumeCommandValue = EditValue<&F::edVolumeCommand>;
const AdvancedValue BeforeDateValue = PickerValue<&F::daBefore, &F::raBeforeTime>;
const AdvancedValue AfterDateValue = PickerValue<&F::daAfter, &F::raAfterTime>;
const AdvancedValue ChapterRangeValue = {&ChapterRangeText, &SetChapterRange};
