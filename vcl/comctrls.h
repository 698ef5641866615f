#pragma once
// The common controls: header control with its sections, up-down, rich edit and
// date-time picker.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vcl/controls.h"
#include "vcl/string_list.h"

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// ---- header control ----

class THeaderControl;

class THeaderSection {
public:
    explicit THeaderSection(THeaderControl& header) : header_(header) {}
    const std::string& Text() const { return text_; }
    void SetText(const std::string& v);
    int Width() const { return width_; }
    void SetWidth(int v);
    // The position among the sections, from 0.
    int Index() const;
    // The distance of the section's left edge from the header's left edge.
    int Left() const;

private:
    THeaderControl& header_;
    std::string text_;
    int width_ = 50;
};

class THeaderSections {
public:
    explicit THeaderSections(THeaderControl& header) : header_(header) {}
    int Count() const { return static_cast<int>(items_.size()); }
    // "List index out of bounds (%d)" for an index outside the sections.
    THeaderSection* Items(int index) const;
    THeaderSection* operator[](int index) const { return Items(index); }
    THeaderSection* Add();
    void Delete(int index);
    void Clear();
    int IndexOf(const THeaderSection* section) const;

private:
    THeaderControl& header_;
    std::vector<std::unique_ptr<THeaderSection>> items_;
};

using TSectionNotifyEvent = std::function<void(THeaderControl* HeaderControl, THeaderSection* Section)>;

class THeaderControl : public TWinControl {
public:
    explicit THeaderControl(TComponent* owner);
    std::string ClassName() const override { return "THeaderControl"; }
    THeaderSections& Sections() { return sections_; }
    const THeaderSections& Sections() const { return sections_; }

    TSectionNotifyEvent OnSectionClick;
    TSectionNotifyEvent OnSectionResize;

    // The person clicks a section, or drags its right edge to a new width (never
    // below 0); then the matching event runs.
    void UserSectionClick(int index);
    void UserSectionResize(int index, int width);

private:
    friend class THeaderSection;
    friend class THeaderSections;
    void SectionsChanged() const { Changed(Prop::Sections); }
    THeaderSections sections_;
};

// ---- up-down ----

enum TUDBtnType { btNext, btPrev };

// Two arrows that step a position between Min and Max. With an associated control
// the position is shown as that control's text.
class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* owner);
    std::string ClassName() const override { return "TUpDown"; }
    TWinControl* Associate() const { return associate_; }
    // Shows the position in the control at once.
    void SetAssociate(TWinControl* c);
    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    int Increment() const { return increment_; }
    void SetIncrement(int v) { increment_ = v; }
    int Position() const { return position_; }
    // Kept within Min and Max; written into the associated control's text.
    void SetPosition(int v);
    // Whether the text groups thousands with ThousandSeparator.
    bool Thousands() const { return thousands_; }
    void SetThousands(bool v);

    // The person clicks an arrow. The step starts from the number the associated
    // control shows (the person may have typed one), so the text written is that
    // number moved by Increment, within Min and Max; writing it raises the
    // control's OnChange when the text changes. Then OnClick runs.
    void UserClickButton(TUDBtnType button);

protected:
    void Loaded() override;

private:
    int Clamp(int v) const;
    void ShowPosition();
    int PositionShown() const;

    TWinControl* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int increment_ = 1;
    int position_ = 0;
    bool thousands_ = true;
};

// ---- rich edit ----

// A multi-line text view; Text and Lines are two forms of one content.
class TRichEdit : public TWinControl {
public:
    explicit TRichEdit(TComponent* owner);
    std::string ClassName() const override { return "TRichEdit"; }
    TStringList& Lines() { return lines_; }
    const TStringList& Lines() const { return lines_; }
    void Clear() { SetText(""); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);

protected:
    void TextChanged() override;

private:
    void LinesChanged();
    TStringList lines_;
    bool syncing_ = false;
    bool readOnly_ = false;
    TScrollStyle scrollBars_ = ssNone;
    bool wordWrap_ = true;
};

// ---- date-time picker ----

enum TDateTimeKind { dtkDate, dtkTime };
enum TDTDateFormat { dfShort, dfLong };
enum TDTDateMode { dmComboBox, dmUpDown };

class TDateTimePicker : public TWinControl {
public:
    explicit TDateTimePicker(TComponent* owner);
    std::string ClassName() const override { return "TDateTimePicker"; }

    // Written from code without OnChange, which belongs to the person's changes.
    TDateTime DateTime() const { return dateTime_; }
    void SetDateTime(TDateTime v);
    // The day alone and the time of day alone; each setter keeps the other part.
    TDateTime Date() const;
    void SetDate(TDateTime v);
    TDateTime Time() const;
    void SetTime(TDateTime v);

    // Whether the person edits the day or the time of day.
    TDateTimeKind Kind() const { return kind_; }
    void SetKind(TDateTimeKind v);
    // How the window layer shows and edits the value: the short or long date text,
    // a drop-down calendar or up-down arrows, and whether the person may type the
    // value as free text instead of editing its fields.
    TDTDateFormat DateFormat() const { return dateFormat_; }
    void SetDateFormat(TDTDateFormat v);
    TDTDateMode DateMode() const { return dateMode_; }
    void SetDateMode(TDTDateMode v);
    bool ParseInput() const { return parseInput_; }
    void SetParseInput(bool v);

    TNotifyEvent OnChange;

    // The person sets a new value; OnChange runs when it differs.
    void UserSetDateTime(TDateTime v);

private:
    TDateTime dateTime_;
    TDateTimeKind kind_ = dtkDate;
    TDTDateFormat dateFormat_ = dfShort;
    TDTDateMode dateMode_ = dmComboBox;
    bool parseInput_ = false;
};

namespace vcl {
std::vector<std::pair<std::string, TScrollStyle>> ScrollStyleNames();
void RegisterComCtrls();
}  // namespace vcl
