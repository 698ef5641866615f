// The interlocks of the Advanced page. Its panels follow the rules of the other
// switch pages (the box enables its controls and chooses a default radio, an edit
// in use is white, one not in use empty and silver, the focus moves only where the
// control just used can take it) and add their own: the password mask, an
// exclusion with two edits, a chapter range whose ends follow each other, date
// pickers that edit a day or a time, and volume sizes with a command prompt.
#include <cstdint>
#include <vector>

#include "controls/ledit.h"
#include "quib/window/main.h"
#include "quib/switches/panel_rules.h"
#include "quib/switches/switch_tables.h"
#include "vcl/comctrls.h"
#include "vcl/sysutils_convert.h"

namespace {

using F = TFormMain;

// A radio or box of a panel: whether it can be used, and whether it is chosen.
template <class Choice>
void Offer(Choice& choice, bool enabled, bool checked)
{
    choice.SetEnabled(enabled);
    choice.SetChecked(checked);
}

void FocusIf(TWinControl& control, const TWinControl& test)
{
    if (test.CanFocus()) control.SetFocus();
}

// ---- Assume Yes for Query ----

void AssumeClick(TFormMain& form)
{
    const bool ticked = form.chAssume->Checked();
    for (const auto& a : AssumeSwitches) {
        Offer(*(form.*a.box), ticked, false);
    }
}

// ---- Password and New Password ----

struct PasswordPanel {
    FormField<TCheckBox> box;
    FormField<TRadioButton> specify;              // the default; puts the edit in use
    std::vector<FormField<TRadioButton>> others;  // leave the password to JAR32
    FormField<TCheckBox> visible;
    FormField<TEdit> edit;
};

const PasswordPanel Password = {&F::chPassword, &F::raPasswordSpecify, {&F::raPasswordPrompt},
                                &F::chPasswordVisible, &F::edPassword};
const PasswordPanel NewPassword = {&F::chNewPassword, &F::raNewPasswordSpecify,
                                   {&F::raNewPasswordRemove, &F::raNewPasswordPrompt},
                                   &F::chNewPasswordVisible, &F::edNewPassword};

void PasswordBoxClick(TFormMain& form, const PasswordPanel& panel)
{
    const bool ticked = (form.*panel.box)->Checked();
    Offer(*(form.*panel.specify), ticked, ticked);
    for (const auto radio : panel.others) {
        Offer(*(form.*radio), ticked, false);
    }
    Offer(*(form.*panel.visible), ticked, false);
    if (ticked) (form.*panel.edit)->SetEnabled(true);
    else ReleaseEdit(*(form.*panel.edit));
}

void PasswordRadioClick(TFormMain& form, const PasswordPanel& panel)
{
    TRadioButton* specify = form.*panel.specify;
    Offer(*(form.*panel.visible), specify->Checked(), false);
    UseEdit(*(form.*panel.edit), specify->Checked(), *(form.*panel.box), specify);
}

void PasswordVisibleClick(TFormMain& form, const PasswordPanel& panel)
{
    (form.*panel.edit)->SetPasswordChar((form.*panel.visible)->Checked() ? '\0' : '*');
}

// With Prompt (or Remove) chosen there is no password to type, so the panel stays on.
void PasswordPanelExit(TFormMain& form, const PasswordPanel& panel)
{
    if ((form.*panel.specify)->Checked() && (form.*panel.edit)->Text().empty())
        (form.*panel.box)->SetChecked(false);
}

// ---- Exclude ----

void ExcludeClick(TFormMain& form)
{
    const bool ticked = form.chExclude->Checked();
    Offer(*form.raExcludeList, ticked, false);
    Offer(*form.raExcludeMask, ticked, ticked);
    if (ticked) return;
    ReleaseEdit(*form.edExcludeList);
    ReleaseEdit(*form.edExcludeMask);
}

void ExcludeRadioClick(TFormMain& form)
{
    UseEdit(*form.edExcludeList, form.raExcludeList->Checked(), *form.raExcludeList);
    UseEdit(*form.edExcludeMask, form.raExcludeMask->Checked(), *form.chExclude, form.raExcludeMask);
}

void ExcludeExit(TFormMain& form)
{
    if (form.raExcludeList->Checked() && form.edExcludeList->Text().empty()) form.chExclude->SetChecked(false);
    if (form.raExcludeMask->Checked() && form.edExcludeMask->Text().empty()) form.chExclude->SetChecked(false);
}

// ---- Select Chapters ----

void ChapterClick(TFormMain& form)
{
    const bool ticked = form.chChapter->Checked();
    for (TCheckBox* end : {form.chChapterFirst, form.chChapterLast}) {
        Offer(*end, ticked, ticked);
    }
    if (ticked) return;
    for (TLEdit* edit : {form.loChapterFrom, form.loChapterTo}) {
        edit->SetText("1");
        edit->SetColor(clSilver);
        edit->SetEnabled(false);
    }
    form.spChapterFrom->SetEnabled(false);
    form.spChapterTo->SetEnabled(false);
}

// A fixed end shows its number silver; a free end is white and takes the focus.
void ChapterEnd(TLEdit& edit, TUpDown& upDown, TCheckBox& fixed, const std::string& text)
{
    upDown.SetEnabled(!fixed.Checked());
    edit.SetEnabled(!fixed.Checked());
    edit.SetText(text);
    if (fixed.Checked()) {
        edit.SetColor(clSilver);
        return;
    }
    FocusIf(edit, fixed);
    edit.SetColor(clWhite);
}

// The end that was changed wins and the other follows it. The texts, not the
// Values, are compared and set: the up-downs change only the texts.
void KeepRange(TFormMain& form, bool fromChanged)
{
    const int from = StrToInt(form.loChapterFrom->Text());
    const int to = StrToInt(form.loChapterTo->Text());
    if (from <= to) return;
    if (fromChanged) form.loChapterTo->SetText(form.loChapterFrom->Text());
    else form.loChapterFrom->SetText(form.loChapterTo->Text());
}

// ---- Before Date and After Date ----

struct DatePanel {
    FormField<TCheckBox> box;
    FormField<TRadioButton> today;  // the default
    FormField<TRadioButton> specify;
    FormField<TRadioButton> date;
    FormField<TRadioButton> time;
    FormField<TDateTimePicker> picker;
    FormField<TRadioButton> days;  // nullptr: the panel offers no age in days
    FormField<TLEdit> daysEdit;
    FormField<TUpDown> daysUpDown;
};

const DatePanel Before = {&F::chBefore, &F::raBeforeToday, &F::raBeforeSpecify, &F::raBeforeDate,
                          &F::raBeforeTime, &F::daBefore, &F::raBeforeDays, &F::loBeforeDays,
                          &F::spBeforeDays};
const DatePanel After = {&F::chAfter, &F::raAfterToday, &F::raAfterSpecify, &F::raAfterDate,
                         &F::raAfterTime, &F::daAfter, nullptr, nullptr, nullptr};

void ResetDays(TLEdit& edit)
{
    edit.SetText(std::int32_t{0});
    edit.SetColor(clSilver);
}

void DateBoxClick(TFormMain& form, const DatePanel& panel)
{
    const bool ticked = (form.*panel.box)->Checked();
    Offer(*(form.*panel.today), ticked, ticked);
    Offer(*(form.*panel.specify), ticked, false);
    (form.*panel.picker)->SetEnabled(false);
    for (const auto radio : {panel.date, panel.time}) {
        Offer(*(form.*radio), false, false);
    }
    if (panel.days) {
        Offer(*(form.*panel.days), ticked, false);
        (form.*panel.daysEdit)->SetEnabled(false);
        (form.*panel.daysUpDown)->SetEnabled(false);
    }
    if (ticked) return;
    (form.*panel.picker)->SetColor(clSilver);
    if (panel.days) ResetDays(*(form.*panel.daysEdit));
}

// The picker never takes the focus; Date is chosen whenever Specify is.
void DateRadioClick(TFormMain& form, const DatePanel& panel)
{
    const bool specify = (form.*panel.specify)->Checked();
    (form.*panel.picker)->SetEnabled(specify);
    Offer(*(form.*panel.date), specify, specify);
    Offer(*(form.*panel.time), specify, false);
    (form.*panel.picker)->SetColor(specify ? clWhite : clSilver);
    if (!panel.days) return;
    TRadioButton* days = form.*panel.days;
    TLEdit* edit = form.*panel.daysEdit;
    edit->SetEnabled(days->Checked());
    (form.*panel.daysUpDown)->SetEnabled(days->Checked());
    if (!days->Checked()) {
        ResetDays(*edit);
        return;
    }
    FocusIf(*edit, *days);
    edit->SetColor(clWhite);
}

// Leaving Specify only unchecks Date and Time, so the picker keeps its last kind.
void DateTypeClick(TFormMain& form, const DatePanel& panel)
{
    (form.*panel.picker)->SetKind((form.*panel.date)->Checked() ? dtkDate : dtkTime);
}

// ---- Multiple Volumes ----

const std::vector<FormField<TRadioButton>> SmallVolumes = {&F::raVolume360, &F::raVolume720, &F::raVolume1200};
const std::vector<FormField<TCheckBox>> VolumeBoxes = {&F::chVolumeTest, &F::chVolumeBeep, &F::chVolumePrompt};

// Specify Size offers the sizes with 1440K chosen; the size edit is in use only
// while Other is the chosen size.
void VolumeSizeRule(TFormMain& form)
{
    const bool specify = form.raVolumeSpecify->Checked();
    for (const auto radio : SmallVolumes) {
        Offer(*(form.*radio), specify, false);
    }
    Offer(*form.raVolume1440, specify, specify);
    Offer(*form.raVolumeOther, specify, false);
    ReleaseEdit(*form.loVolumeSize);
}

void VolumePromptRule(TFormMain& form)
{
    const bool prompt = form.chVolumePrompt->Checked();
    form.chVolumeEcho->SetEnabled(prompt);
    if (!prompt) form.chVolumeEcho->SetChecked(false);
    UseEdit(*form.edVolumeCommand, prompt, *form.chVolumePrompt);
}

void VolumeClick(TFormMain& form)
{
    const bool ticked = form.chVolume->Checked();
    Offer(*form.raVolumeAuto, ticked, ticked);
    Offer(*form.raVolumeSpecify, ticked, false);
    VolumeSizeRule(form);
    for (const auto box : VolumeBoxes) {
        Offer(*(form.*box), ticked, false);
    }
    VolumePromptRule(form);
    if (!ticked) form.loVolumeSize->SetColor(clSilver);
}

// The Multiple Volumes box stays ticked: only the size falls back to Auto-detect.
void VolumeSizePanelExit(TFormMain& form)
{
    if (form.raVolumeOther->Checked() && form.loVolumeSize->Text().empty()) form.raVolumeAuto->SetChecked(true);
}

}  // namespace

void TFormMain::RegisterAdvancedPanelHandlers()
{
    Handlers(
        VCL_HANDLER(chAssumeClick),        VCL_HANDLER(chPasswordClick),      VCL_HANDLER(HandlePassword),
        VCL_HANDLER(chPasswordVisibleClick), VCL_HANDLER(PasswordExit),     VCL_HANDLER(chNewPasswordClick),
        VCL_HANDLER(HandleNewPassword),    VCL_HANDLER(chNewPasswordVisibleClick), VCL_HANDLER(NewPasswordExit),
        VCL_HANDLER(chExcludeClick),       VCL_HANDLER(HandleExclude),        VCL_HANDLER(ExitExclude),
        VCL_HANDLER(chChapterClick),       VCL_HANDLER(chChapterFirstClick),  VCL_HANDLER(chChapterLastClick),
        VCL_HANDLER(loChapterFromChange),  VCL_HANDLER(loChapterToChange),    VCL_HANDLER(spChapterFromClick),
        VCL_HANDLER(spChapterToClick),     VCL_HANDLER(chBeforeClick),        VCL_HANDLER(HandleBefore),
        VCL_HANDLER(HandleBeforeType),     VCL_HANDLER(BeforeExit),           VCL_HANDLER(chAfterClick),
        VCL_HANDLER(HandleAfter),          VCL_HANDLER(HandleAfterType),      VCL_HANDLER(chVolumeClick),
        VCL_HANDLER(raVolumeAutoClick),    VCL_HANDLER(raVolumeSpecifyClick), VCL_HANDLER(HandleVolume),
        VCL_HANDLER(VolumeSizeExit),       VCL_HANDLER(chVolumePromptClick));
}

void TFormMain::chAssumeClick(TObject*) { AssumeClick(*this); }

void TFormMain::chPasswordClick(TObject*) { PasswordBoxClick(*this, Password); }
void TFormMain::HandlePassword(TObject*) { PasswordRadioClick(*this, Password); }
void TFormMain::chPasswordVisibleClick(TObject*) { PasswordVisibleClick(*this, Password); }
void TFormMain::PasswordExit(TObject*) { PasswordPanelExit(*this, Password); }
void TFormMain::chNewPasswordClick(TObject*) { PasswordBoxClick(*this, NewPassword); }
void TFormMain::HandleNewPassword(TObject*) { PasswordRadioClick(*this, NewPassword); }
void TFormMain::chNewPasswordVisibleClick(TObject*) { PasswordVisibleClick(*this, NewPassword); }
void TFormMain::NewPasswordExit(TObject*) { PasswordPanelExit(*this, NewPassword); }

void TFormMain::chExcludeClick(TObject*) { ExcludeClick(*this); }
void TFormMain::HandleExclude(TObject*) { ExcludeRadioClick(*this); }
void TFormMain::ExitExclude(TObject*) { ExcludeExit(*this); }

void TFormMain::chChapterClick(TObject*) { ChapterClick(*this); }
void TFormMain::chChapterFirstClick(TObject*) { ChapterEnd(*loChapterFrom, *spChapterFrom, *chChapterFirst, "1"); }
void TFormMain::chChapterLastClick(TObject*)
{
    ChapterEnd(*loChapterTo, *spChapterTo, *chChapterLast, loChapterFrom->Text());
}
void TFormMain::loChapterFromChange(TObject*) { KeepRange(*this, true); }
void TFormMain::spChapterFromClick(TObject*) { KeepRange(*this, true); }
void TFormMain::loChapterToChange(TObject*) { KeepRange(*this, false); }
void TFormMain::spChapterToClick(TObject*) { KeepRange(*this, false); }

void TFormMain::chBeforeClick(TObject*) { DateBoxClick(*this, Before); }
void TFormMain::HandleBefore(TObject*) { DateRadioClick(*this, Before); }
void TFormMain::HandleBeforeType(TObject*) { DateTypeClick(*this, Before); }
void TFormMain::chAfterClick(TObject*) { DateBoxClick(*this, After); }
void TFormMain::HandleAfter(TObject*) { DateRadioClick(*this, After); }
void TFormMain::HandleAfterType(TObject*) { DateTypeClick(*this, After); }

// There is no such rule for Today or Specify: only an age needs a number.
void TFormMain::BeforeExit(TObject*)
{
    if (raBeforeDays->Checked() && loBeforeDays->Text().empty()) chBefore->SetChecked(false);
}

void TFormMain::chVolumeClick(TObject*) { VolumeClick(*this); }
void TFormMain::raVolumeAutoClick(TObject*) { VolumeSizeRule(*this); }
void TFormMain::raVolumeSpecifyClick(TObject*) { VolumeSizeRule(*this); }
void TFormMain::HandleVolume(TObject*) { UseEdit(*loVolumeSize, raVolumeOther->Checked(), *raVolumeOther); }
void TFormMain::VolumeSizeExit(TObject*) { VolumeSizePanelExit(*this); }
void TFormMain::chVolumePromptClick(TObject*) { VolumePromptRule(*this); }
