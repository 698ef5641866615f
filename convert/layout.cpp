// Widths that follow the window and the page control; heights and positions are
// left to the form's alignment.
#include "convert/main.h"

namespace {

// Room kept at the right of a control, in pixels, by the kind of container it sits in; a rule
// subtracts it whole from the container's width.
constexpr int kLogMargin = 8;
constexpr int kGroupMargin = 16;
constexpr int kPanelMargin = 32;
constexpr int kBackupMargin = 48;

// A control whose width is its container's width less a fixed amount; its height and left edge
// stay as they are.
struct WidthRule {
    TControl* control;
    const TControl* container;
    int less;
};

}  // namespace

void TFormMain::FormResize(TObject*)
{
    // The control's own left edge is taken off too: a panel 400 wide with the edit at 100 gives
    // 292.
    edLog->SetWidth(paLog->Width() - edLog->Left() - kLogMargin);
    // This is set before the rules, because the source edits read grSource's new width.
    grSource->SetWidth(taConfig->Width() / 2);
    const WidthRule rules[] = {
        {edSourceAddPath, grSource, kGroupMargin},     {edSourceAddSwitch, grSource, kGroupMargin},
        {edSourceExtractPath, grSource, kGroupMargin}, {edSourceExtractSwitch, grSource, kGroupMargin},
        {edTargetAddPath, grTarget, kGroupMargin},     {edTargetAddSwitch, grTarget, kGroupMargin},
        {edTargetExtractPath, grTarget, kGroupMargin}, {edTargetExtractSwitch, grTarget, kGroupMargin},
        {edExclude, paExclude, kPanelMargin},          {edWork, paWork, kPanelMargin},
        {edPre, paPre, kPanelMargin},                  {edPost, paPost, kPanelMargin},
        {edArchive, grArchive, kGroupMargin},          {edExternal, grExternal, kGroupMargin},
        {edPath, grPath, kGroupMargin},                {edBackup, paBackup, kBackupMargin},
    };
    for (const WidthRule& rule : rules) rule.control->SetWidth(rule.container->Width() - rule.less);
}
