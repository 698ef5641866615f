// The state file "Quib.CFG" in the program directory: the Options menu, the
// folder of JAR32 and the layout of the window, its grids and splitters.
#include <array>
#include <string_view>

#include "common/keyvalue/key_rules.h"
#include "common/keyvalue/key_table.h"
#include "quib/window/main.h"
#include "vcl/comctrls.h"
#include "vcl/extctrls.h"
#include "vcl/grids.h"

namespace {

using keyvalue::CheckText;
using keyvalue::CheckWhenYes;
using keyvalue::NumberText;
using keyvalue::SetNumber;
using keyvalue::Setting;
using F = TFormMain;
using Rule = keyvalue::KeyRule<F>;

constexpr int kCannotOpen = 1;
constexpr int kChapterColumns = 4;
constexpr int kFileColumns = kFileColumnCount;
// The keys that name a column of a grid by the one character after them.
constexpr const char* kChapterWidth = "ChapterWidth";
constexpr const char* kFileWidth = "FileWidth";

template <TStringGrid* F::*grid, int column>
std::string ColumnWidth(const F& form)
{
    return IntToStr((form.*grid)->ColWidths(column));
}

// The column is the one character that follows the name, counted from the name's
// first letter as it stands in the key.
int ColumnIndex(const Setting& setting, std::string_view name)
{
    const std::size_t at = setting.key.find(name.front()) + name.size();
    return keyvalue::ToInteger(at < setting.key.size() ? setting.key.substr(at, 1) : "");
}

void ReadChapterWidth(F& form, const Setting& setting)
{
    const int column = ColumnIndex(setting, kChapterWidth);
    if (column < kChapterColumns) form.stChapter->SetColWidths(column, keyvalue::ToInteger(setting.value));
}

// Each header section stands one pixel wider than the column under it.
void ReadFileWidth(F& form, const Setting& setting)
{
    const int column = ColumnIndex(setting, kFileWidth);
    if (column >= kFileColumns) return;
    const int width = keyvalue::ToInteger(setting.value);
    form.stFile->SetColWidths(column, width);
    form.hcFile->Sections()[column]->SetWidth(BoundedCoordinate(std::int64_t{width} + 1));
}

// The chapter group above the splitter takes the height that puts the splitter
// back where it stood.
void ReadChapterSplit(F& form, const Setting& setting)
{
    form.grChapter->SetHeight(BoundedCoordinate(std::int64_t{keyvalue::ToInteger(setting.value)} - form.grChapter->Top()));
}

constexpr std::array<Rule, 27> kStateKeys{{
    {"DetectSwitch", CheckText<&F::DetectSwitch>, CheckWhenYes<&F::DetectSwitch>},
    {"AutoLoad", CheckText<&F::AutoLoad>, CheckWhenYes<&F::AutoLoad>},
    {"AutoSave", CheckText<&F::AutoSave>, CheckWhenYes<&F::AutoSave>},
    {"ShowHint", CheckText<&F::ShowHints>,
     [](F& form, const Setting& setting) {
         CheckWhenYes<&F::ShowHints>(form, setting);
         form.SetShowHint(form.ShowHints->Checked());
     }},
    {"ViewOutput", CheckText<&F::ViewOutput>, CheckWhenYes<&F::ViewOutput>},
    {"SuppressSuccess", CheckText<&F::SuppressSuccess>, CheckWhenYes<&F::SuppressSuccess>},
    // A folder's name keeps its case: names that differ by case are different
    // folders here.
    {"PathToJar", [](const F& form) { return form.edPath->Text(); },
     [](F& form, const Setting& setting) { form.edPath->SetText(setting.written); }},
    {"RowHeight", [](const F& form) { return IntToStr(form.stFile->DefaultRowHeight()); },
     [](F& form, const Setting& setting) {
         const int height = keyvalue::ToInteger(setting.value);
         form.stChapter->SetDefaultRowHeight(height);
         form.stFile->SetDefaultRowHeight(height);
     }},
    {"ChapterSplit", [](const F& form) { return IntToStr(form.spChapter->Top()); }, ReadChapterSplit},
    {"ChapterWidth0", ColumnWidth<&F::stChapter, 0>, nullptr},
    {"ChapterWidth1", ColumnWidth<&F::stChapter, 1>, nullptr},
    {"ChapterWidth2", ColumnWidth<&F::stChapter, 2>, nullptr},
    {"ChapterWidth3", ColumnWidth<&F::stChapter, 3>, nullptr},
    {kChapterWidth, nullptr, ReadChapterWidth},
    {"FileSplit", [](const F& form) { return IntToStr(form.spFile->Left()); },
     [](F& form, const Setting& setting) { form.paSource->SetWidth(keyvalue::ToInteger(setting.value)); }},
    {"FileWidth0", ColumnWidth<&F::stFile, 0>, nullptr},
    {"FileWidth1", ColumnWidth<&F::stFile, 1>, nullptr},
    {"FileWidth2", ColumnWidth<&F::stFile, 2>, nullptr},
    {"FileWidth3", ColumnWidth<&F::stFile, 3>, nullptr},
    {"FileWidth4", ColumnWidth<&F::stFile, 4>, nullptr},
    {"FileWidth5", ColumnWidth<&F::stFile, 5>, nullptr},
    {"FileWidth6", ColumnWidth<&F::stFile, 6>, nullptr},
    {kFileWidth, nullptr, ReadFileWidth},
    {"FormLeft", NumberText<&TControl::Left>, SetNumber<&TControl::SetLeft>},
    {"FormTop", NumberText<&TControl::Top>, SetNumber<&TControl::SetTop>},
    {"FormWidth", NumberText<&TControl::Width>, SetNumber<&TControl::SetWidth>},
    {"FormHeight", NumberText<&TControl::Height>, SetNumber<&TControl::SetHeight>},
}};

AnsiString StatePath()
{
    return ExtractFilePath(ExeName) + "Quib.CFG";
}

}  // namespace

int TFormMain::SaveQuib()
{
    const std::string text = "; ----- Quib Layout -----\n\n" + keyvalue::SettingLines<F>(kStateKeys, *this) + "\n";
    return keyvalue::CloseResult(keyvalue::WriteTextFile(StatePath(), text), kCannotOpen);
}

int TFormMain::LoadQuib()
{
    const std::optional<int> closed = keyvalue::ReadSettings<F>(StatePath(), kStateKeys, *this);
    if (!closed) return kCannotOpen;
    int width = 0;
    for (int index = 0; index < hcFile->Sections().Count(); ++index) width += hcFile->Sections()[index]->Width();
    hcFile->SetWidth(width);
    return *closed;
}
