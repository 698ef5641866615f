/*
 * Implements the models of the common controls: each setter stores its value and reports it
 * through Changed so a peer can redraw. Header sections keep a reference to their header and
 * notify it on every edit through SectionsChanged. The User methods run the person's action inside
 * UserAction and then fire the matching event. RegisterComCtrls lists each class with its factory
 * and property setters, so the form reader can create these controls and set their properties by
 * name.
 */
#include "vcl/comctrls.h"

#include <algorithm>
#include <cmath>

#include "vcl/streaming.h"

// ---- header control ----

void THeaderSection::SetText(const std::string& v)
{
    text_ = v;
    header_.SectionsChanged();
}

void THeaderSection::SetWidth(int v)
{
    // A negative width becomes 0.
    width_ = std::max(0, v);
    header_.SectionsChanged();
}

int THeaderSection::Index() const
{
    return header_.Sections().IndexOf(this);
}

int THeaderSection::Left() const
{
    int left = 0;
    // Sums the widths of every earlier section: with widths 50, 80 and 30, the third section's
    // Left is 130. Index is searched again on each pass.
    for (int i = 0; i < Index(); ++i) left += header_.Sections().Items(i)->Width();
    return left;
}

THeaderSection* THeaderSections::Items(int index) const
{
    // With 3 sections, index 3 throws "List index out of bounds (3)".
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
    return items_[static_cast<std::size_t>(index)].get();
}

THeaderSection* THeaderSections::Add()
{
    // Each section refers back to this header, whose single Sections change covers the whole list.
    items_.push_back(std::make_unique<THeaderSection>(header_));
    header_.SectionsChanged();
    return items_.back().get();
}

void THeaderSections::Delete(int index)
{
    // Called only for its bounds check, so a bad index throws before erase.
    Items(index);
    items_.erase(items_.begin() + index);
    header_.SectionsChanged();
}

void THeaderSections::Clear()
{
    items_.clear();
    header_.SectionsChanged();
}

int THeaderSections::IndexOf(const THeaderSection* section) const
{
    // Compares pointers; a section that is not in this list gives -1.
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)].get() == section) return i;
    return -1;
}

// The sections keep only a reference to the header, which is not fully built at this point.
THeaderControl::THeaderControl(TComponent* owner) : TWinControl(owner), sections_(*this)
{
    SetBounds(0, 0, 185, 17);
    SetAlign(alTop);
}

void THeaderControl::UserSectionClick(int index)
{
    UserAction([this, index] {
        // A bad index throws inside the action, before any event runs.
        THeaderSection* section = sections_.Items(index);
        if (OnSectionClick) OnSectionClick(this, section);
    });
}

void THeaderControl::UserSectionResize(int index, int width)
{
    UserAction([this, index, width] {
        THeaderSection* section = sections_.Items(index);
        // SetWidth clamps the width and reports Sections before the handler sees the section.
        section->SetWidth(width);
        if (OnSectionResize) OnSectionResize(this, section);
    });
}

// ---- up-down ----

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 16, 24);
}

int TUpDown::Clamp(int v) const
{
    // The order of Min and Max does not matter: with Min 10 and Max 0 the range is 0 to 10, so 15
    // becomes 10.
    return std::clamp(v, std::min(min_, max_), std::max(min_, max_));
}

void TUpDown::SetAssociate(TWinControl* c)
{
    associate_ = c;
    ShowPosition();
}

void TUpDown::SetMin(int v)
{
    min_ = v;
    // While loading, clamping waits for Loaded.
    if (!InState(csLoading)) SetPosition(position_);
}

void TUpDown::SetMax(int v)
{
    max_ = v;
    if (!InState(csLoading)) SetPosition(position_);
}

void TUpDown::SetPosition(int v)
{
    // The range may follow the position in the form text, so it is applied once
    // the form is read.
    position_ = InState(csLoading) ? v : Clamp(v);
    Changed(Prop::Position);
    ShowPosition();
}

void TUpDown::SetThousands(bool v)
{
    thousands_ = v;
    ShowPosition();
}

void TUpDown::Loaded()
{
    TWinControl::Loaded();
    // The base Loaded runs first; TComponent::Loaded clears csLoading, so this call clamps against
    // the final Min and Max.
    SetPosition(position_);
}

void TUpDown::ShowPosition()
{
    if (!associate_) return;
    // With Thousands, 12345 is shown as 12,345 when ThousandSeparator is a comma.
    associate_->SetText(thousands_ ? FormatFloat(",#0", position_) : IntToStr(position_));
}

int TUpDown::PositionShown() const
{
    // Needs an associate; UserClickButton checks for one before calling.
    std::string digits = associate_->Text();
    std::erase(digits, ThousandSeparator);
    // Separators are removed first, so "1,234" reads as 1234. Text that is no number gives the
    // current position.
    return StrToIntDef(Trim(digits), position_);
}

void TUpDown::UserClickButton(TUDBtnType button)
{
    UserAction([this, button] {
        // With Min 0 and Max 100 and "250" typed, from becomes 100 and btNext gives 101, which
        // SetPosition clamps back to 100.
        const int from = associate_ ? Clamp(PositionShown()) : position_;
        SetPosition(button == btNext ? from + increment_ : from - increment_);
        Click();
    });
}

// ---- rich edit ----

TRichEdit::TRichEdit(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 89);
    SetColor(clWindow);
    SetTabStop(true);
    // Edits to Lines are copied into Text by LinesChanged.
    lines_.OnChange = [this] { LinesChanged(); };
}

void TRichEdit::LinesChanged()
{
    // If updating one form of the content calls back into the other's handler, the flag makes that
    // call return at once, so the content is not copied back and forth.
    if (syncing_) return;
    syncing_ = true;
    SetText(lines_.Text());
    syncing_ = false;
    Changed(Prop::Lines);
}

void TRichEdit::TextChanged()
{
    if (syncing_) return;
    syncing_ = true;
    lines_.SetText(Text());
    syncing_ = false;
    Changed(Prop::Lines);
}

void TRichEdit::SetReadOnly(bool v)
{
    readOnly_ = v;
    Changed(Prop::ReadOnly);
}

void TRichEdit::SetScrollBars(TScrollStyle v)
{
    scrollBars_ = v;
    Changed(Prop::Style);
}

void TRichEdit::SetWordWrap(bool v)
{
    wordWrap_ = v;
    Changed(Prop::Style);
}

// ---- date-time picker ----

TDateTimePicker::TDateTimePicker(TComponent* owner) : TWinControl(owner), dateTime_(Now())
{
    SetBounds(0, 0, 186, 21);
    SetColor(clWindow);
    SetTabStop(true);
}

void TDateTimePicker::SetDateTime(TDateTime v)
{
    dateTime_ = v;
    Changed(Prop::DateTime);
}

TDateTime TDateTimePicker::Date() const
{
    // The whole part of the value is the day and the fraction is the time: for 45000.75, Date is
    // 45000 and Time is 0.75.
    return std::trunc(dateTime_);
}

void TDateTimePicker::SetDate(TDateTime v)
{
    // SetDate(45001.2) keeps the time 0.75 and gives 45001.75.
    SetDateTime(std::trunc(v) + Time());
}

TDateTime TDateTimePicker::Time() const
{
    return dateTime_ - Date();
}

void TDateTimePicker::SetTime(TDateTime v)
{
    // Only the fraction of v is used; the day is kept.
    SetDateTime(Date() + (v - std::trunc(v)));
}

void TDateTimePicker::SetKind(TDateTimeKind v)
{
    kind_ = v;
    Changed(Prop::Style);
}

void TDateTimePicker::SetDateFormat(TDTDateFormat v)
{
    dateFormat_ = v;
    Changed(Prop::Style);
}

void TDateTimePicker::SetDateMode(TDTDateMode v)
{
    dateMode_ = v;
    Changed(Prop::Style);
}

void TDateTimePicker::SetParseInput(bool v)
{
    parseInput_ = v;
    Changed(Prop::Style);
}

void TDateTimePicker::UserSetDateTime(TDateTime v)
{
    UserAction([this, v] {
        // An equal value sends no Changed and runs no OnChange.
        if (v == dateTime_) return;
        SetDateTime(v);
        if (OnChange) OnChange(this);
    });
}

// ---- registration ----

namespace vcl {

std::vector<std::pair<std::string, TScrollStyle>> ScrollStyleNames()
{
    return {{"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth}};
}

namespace {

using SectionSetter = void (*)(THeaderSection&, const TValue&);

// The properties a section item may set, matched without regard to case.
const std::pair<const char*, SectionSetter> kSectionProperties[] = {
    {"Text", [](THeaderSection& s, const TValue& v) { s.SetText(ValueToString(v)); }},
    {"Width", [](THeaderSection& s, const TValue& v) { s.SetWidth(ValueToInt(v)); }},
};

void ReadSections(THeaderControl& header, const TValue& v, TReader& r)
{
    // Anything but a collection value is reported through the reader.
    if (v.kind != TValue::Collection) r.Error("Invalid property value " + v.Describe());
    // The form's list replaces the sections rather than adding to them.
    header.Sections().Clear();
    for (const TPropertyList& item : v.items) {
        THeaderSection& section = *header.Sections().Add();
        for (const auto& [name, value] : item) {
            const auto* known = std::find_if(std::begin(kSectionProperties), std::end(kSectionProperties),
                                             [&key = name](const auto& p) { return SameText(p.first, key); });
            // An unknown name is reported with its full path, such as "Property Sections.Caption
            // does not exist".
            if (known == std::end(kSectionProperties)) r.Error("Property Sections." + name + " does not exist");
            known->second(section, value);
        }
    }
}

}  // namespace

void RegisterComCtrls()
{
    // Each entry gives the class name, its base class name, a factory that takes the owner, and
    // the property table.
    RegisterClass({"THeaderControl", "TWinControl", [](TComponent* o) { return new THeaderControl(o); },
                   {{"Sections", Setter<THeaderControl>(ReadSections)},
                    {"OnSectionClick", EventProp(&THeaderControl::OnSectionClick)},
                    {"OnSectionResize", EventProp(&THeaderControl::OnSectionResize)}}});
    // A Position read before Min or Max is clamped only in Loaded, so the order of these in the
    // form text does not matter.
    RegisterClass({"TUpDown", "TWinControl", [](TComponent* o) { return new TUpDown(o); },
                   {{"Associate", RefProp(&TUpDown::SetAssociate)},
                    {"Min", IntProp(&TUpDown::SetMin)},
                    {"Max", IntProp(&TUpDown::SetMax)},
                    {"Increment", IntProp(&TUpDown::SetIncrement)},
                    {"Position", IntProp(&TUpDown::SetPosition)},
                    {"Thousands", BoolProp(&TUpDown::SetThousands)}}});
    RegisterClass({"TRichEdit", "TWinControl", [](TComponent* o) { return new TRichEdit(o); },
                   {{"Lines.Strings", StringsProp(&TRichEdit::Lines)},
                    {"ReadOnly", BoolProp(&TRichEdit::SetReadOnly)},
                    {"ScrollBars", EnumProp(&TRichEdit::SetScrollBars, ScrollStyleNames())},
                    {"WordWrap", BoolProp(&TRichEdit::SetWordWrap)}}});
    // Date and Time go through the setters above, so each one keeps the other part of the value.
    RegisterClass({"TDateTimePicker", "TWinControl", [](TComponent* o) { return new TDateTimePicker(o); },
                   {{"DateTime", FloatProp(&TDateTimePicker::SetDateTime)},
                    {"Date", FloatProp(&TDateTimePicker::SetDate)},
                    {"Time", FloatProp(&TDateTimePicker::SetTime)},
                    {"Kind", EnumProp(&TDateTimePicker::SetKind,
                                      TEnumNames<TDateTimeKind>{{"dtkDate", dtkDate}, {"dtkTime", dtkTime}})},
                    {"DateFormat", EnumProp(&TDateTimePicker::SetDateFormat,
                                            TEnumNames<TDTDateFormat>{{"dfShort", dfShort}, {"dfLong", dfLong}})},
                    {"DateMode", EnumProp(&TDateTimePicker::SetDateMode,
                                          TEnumNames<TDTDateMode>{{"dmComboBox", dmComboBox}, {"dmUpDown", dmUpDown}})},
                    {"ParseInput", BoolProp(&TDateTimePicker::SetParseInput)},
                    {"OnChange", EventProp(&TDateTimePicker::OnChange)}}});
}

}  // namespace vcl
