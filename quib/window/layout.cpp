// The main window follows its size. Alignment places the containers; this spreads
// what alignment leaves at design size: columns in thirds of a page, switch
// panels in fixed shares of a page's height, edits as wide as their container
// less a margin, the command radios and the simple switches from top to bottom.
// Every page is laid out, whichever shows. Each step sees the sizes the steps
// before it and the realignment they caused produced.
#include <algorithm>
#include <initializer_list>

#include "quib/window/main.h"
#include "vcl/filectrl.h"

namespace {

constexpr int kSpreadTop = 16;
constexpr int kGroupMargin = 16;
constexpr int kPanelMargin = 24;
constexpr int kWideMargin = 32;

// control's size := parts * size / whole, multiplied before the division.
struct Share {
    TControl* control;
    int parts;
    int whole;
};

// control's width := container's width - less.
struct Margin {
    TControl* control;
    const TControl* container;
    int less;
};

void SetWidths(int width, std::initializer_list<Share> shares)
{
    for (const Share& s : shares) s.control->SetWidth(s.parts * width / s.whole);
}

void SetHeights(int height, std::initializer_list<Share> shares)
{
    for (const Share& s : shares) s.control->SetHeight(s.parts * height / s.whole);
}

void SetWidthsLess(std::initializer_list<Margin> margins)
{
    for (const Margin& m : margins) m.control->SetWidth(m.container->Width() - m.less);
}

// The children in the group's own order, which is the order the form lists them.
int SpreadStep(const TWinControl& group)
{
    return (group.Height() - kSpreadTop) / group.ControlCount();
}

void SpreadChildren(const TWinControl& group, int step)
{
    for (int i = 0; i < group.ControlCount(); ++i) group.Controls(i)->SetTop(kSpreadTop + i * step);
}

// The column's panels below its first are aligned to its bottom, in the form's
// order from the top, and alignment stacks them by their lower edges. Each takes
// its height from the bottom up, and at least one pixel, so that no lower edge
// ever reaches the one of the panel below it: the panels keep their order through
// any resize.
void SetChildHeights(const TWinControl& column, int height)
{
    for (int i = column.ControlCount() - 1; i >= 0; --i) column.Controls(i)->SetHeight(std::max(height, 1));
}

void LayOutSelectionPage(TFormMain& f)
{
    SetWidthsLess({{f.biFollow, f.paSource, 0},
                   {f.Drive, f.paSource, 0},
                   {f.edContentMask, f.grContent, kWideMargin},
                   {f.edContentList, f.grContent, kWideMargin}});
    f.taSelect->Repaint();
}

// The archive details stand in three panels; their edits all take the width
// measured in the first.
void LayOutConfigPage(TFormMain& f)
{
    SetWidthsLess({{f.edPath, f.grPath, kGroupMargin}, {f.edSwap, f.grSwap, kGroupMargin}});
    SetWidths(f.taConfig->Width(), {{f.grColour, 1, 3}, {f.grToggle, 1, 3}});
    f.grAccess->SetHeight(f.paSwitch->Height() / 2);
    SetWidths(f.grDetail->Width(), {{f.paDate, 1, 3}, {f.paVersion, 1, 3}});
    const int width = f.paDate->Width() - f.edArchiveCreateDate->Left();
    for (TEdit* edit : {f.edArchiveCreateDate, f.edArchiveCreateTime, f.edArchiveModifyDate, f.edArchiveModifyTime,
                        f.edArchiveCreate, f.edArchiveUpdate, f.edArchiveExtract, f.edArchiveList,
                        f.edArchiveOldSize, f.edArchiveNewSize, f.edArchiveRatio, f.edArchiveFlag})
        edit->SetWidth(width);
}

// The step of the simple switches is taken before the columns change.
void LayOutBasicPage(TFormMain& f)
{
    const int width = f.taBasic->Width();
    const int step = SpreadStep(*f.grSwitch);
    f.paSimple->SetWidth(width / 3);
    SpreadChildren(*f.grSwitch, step);
    const int attributeHeight = f.paAttribute->Height() / f.paAttribute->ControlCount();
    f.paAttribute->SetWidth(width / 3);
    SetChildHeights(*f.paAttribute, attributeHeight);
    SetChildHeights(*f.paChange, f.paChange->Height() / f.paChange->ControlCount());
}

// The last panel of each column is aligned to the client and takes the rest.
void LayOutMediumPage(TFormMain& f)
{
    const int height = f.taMedium->Height();
    SetWidths(f.taMedium->Width(), {{f.paMedLeft, 1, 3}, {f.paMedMid, 1, 3}});
    SetHeights(height, {{f.paStamp, 3, 15},
                        {f.paSort, 4, 15},
                        {f.paCompress, 4, 15},
                        {f.paCompression, 5, 17},
                        {f.paLong, 6, 17},
                        {f.paOutput, 3, 17},
                        {f.paList, 3, 18},
                        {f.paFile, 5, 18},
                        {f.paComment, 5, 18}});
    SetWidthsLess({{f.edOutput, f.paOutput, kPanelMargin},
                   {f.edWork, f.paWork, kPanelMargin},
                   {f.edList, f.paList, kPanelMargin},
                   {f.edFile, f.paFile, kWideMargin},
                   {f.edComment, f.paComment, kWideMargin},
                   {f.edCommentFile, f.paCommentFile, kWideMargin}});
}

void LayOutAdvancedPage(TFormMain& f)
{
    const int height = f.taAdvanced->Height();
    SetWidths(f.taAdvanced->Width(), {{f.paAdLeft, 1, 3}, {f.paAdMid, 1, 3}});
    SetHeights(height, {{f.paAssume, 8, 19},
                        {f.paPassword, 5, 19},
                        {f.paExclude, 7, 20},
                        {f.paChapter, 4, 20},
                        {f.paAfter, 7, 19}});
    SetWidthsLess({{f.edPassword, f.paPassword, kWideMargin},
                   {f.edNewPassword, f.paNewPassword, kWideMargin},
                   {f.edExcludeMask, f.paExclude, kWideMargin},
                   {f.edExcludeList, f.paExclude, kWideMargin},
                   {f.edVolumeCommand, f.paVolume, kWideMargin}});
}

}  // namespace

void TFormMain::RegisterLayoutHandlers()
{
    Handlers(VCL_HANDLER(FormResize));
}

void TFormMain::FormResize(TObject*)
{
    SpreadChildren(*grCommand, SpreadStep(*grCommand));
    SetWidthsLess({{edArchive, grArchive, kGroupMargin}});
    LayOutSelectionPage(*this);
    LayOutConfigPage(*this);
    LayOutBasicPage(*this);
    LayOutMediumPage(*this);
    LayOutAdvancedPage(*this);
}
