#pragma once
// The values that Advanced items carry between double quotes: the text of an
// edit, the day or time of a date picker, and the chapter range.
#include "quib/switches/switch_tables.h"

extern const AdvancedValue PasswordValue;
extern const AdvancedValue NewPasswordValue;
extern const AdvancedValue ExcludeMaskValue;
extern const AdvancedValue ExcludeListValue;
extern const AdvancedValue BeforeDaysValue;
extern const AdvancedValue VolumeSizeValue;
extern const AdvancedValue VolumeCommandValue;
extern const AdvancedValue BeforeDateValue;
extern const AdvancedValue AfterDateValue;
extern const AdvancedValue ChapterRangeValue;
