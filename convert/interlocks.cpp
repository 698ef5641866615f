// The boxes that switch an edit or a group of boxes on and off, and the panels
// that untick their box when the person leaves them with an empty edit. A
// switched-on edit turns white; a switched-off one is cleared and turns silver.
// The focus does not move.
#include "convert/main.h"

namespace {

void SwitchEdit(TEdit& edit, bool on)
{
    edit.SetEnabled(on);
    if (on) {
        edit.SetColor(clWhite);
        return;
    }
    edit.SetColor(clSilver);
    edit.Clear();
}

void UntickWhenEmpty(TCheckBox& box, const TEdit& edit)
{
    if (Trim(edit.Text()).empty()) box.SetChecked(false);
}

void TickFormats(TFormMain& form, bool ticked)
{
    for (TCheckBox* TFormMain::*box : FormatBoxes) (form.*box)->SetChecked(ticked);
}

}  // namespace

void TFormMain::chWorkClick(TObject*)
{
    SwitchEdit(*edWork, chWork->Checked());
}

void TFormMain::chExcludeClick(TObject*)
{
    SwitchEdit(*edExclude, chExclude->Checked());
}

void TFormMain::chPreClick(TObject*)
{
    SwitchEdit(*edPre, chPre->Checked());
}

void TFormMain::chPostClick(TObject*)
{
    SwitchEdit(*edPost, chPost->Checked());
}

void TFormMain::paWorkExit(TObject*)
{
    UntickWhenEmpty(*chWork, *edWork);
}

void TFormMain::paExcludeExit(TObject*)
{
    UntickWhenEmpty(*chExclude, *edExclude);
}

void TFormMain::paPreExit(TObject*)
{
    UntickWhenEmpty(*chPre, *edPre);
}

void TFormMain::paPostExit(TObject*)
{
    UntickWhenEmpty(*chPost, *edPost);
}

// Ticking "Backup Extension" ticks "Default": the backup then takes REARJ's own
// extension.
void TFormMain::chBackupClick(TObject*)
{
    chBackupDefault->SetEnabled(chBackup->Checked());
    chBackupDefault->SetChecked(chBackup->Checked());
    chBackupDefaultClick(chBackupDefault);
}

void TFormMain::chBackupDefaultClick(TObject*)
{
    SwitchEdit(*edBackup, chBackup->Checked() && !chBackupDefault->Checked());
}

void TFormMain::chConvertClick(TObject*)
{
    const bool on = chConvert->Checked();
    biAll->SetEnabled(on);
    biNone->SetEnabled(on);
    if (!on) biNoneClick(biNone);
    for (TCheckBox* TFormMain::*box : FormatBoxes) (this->*box)->SetEnabled(on);
}

void TFormMain::biAllClick(TObject*)
{
    TickFormats(*this, true);
}

void TFormMain::biNoneClick(TObject*)
{
    TickFormats(*this, false);
}

void TFormMain::paConvertExit(TObject*)
{
    bool any = false;
    for (TCheckBox* TFormMain::*box : FormatBoxes) any = any || (this->*box)->Checked();
    chConvert->SetChecked(any);
}

// Logging switched on selects "Append"; switched off, neither mode is selected.
void TFormMain::chLogClick(TObject*)
{
    const bool on = chLog->Checked();
    raLogAppend->SetEnabled(on);
    raLogAppend->SetChecked(on);
    raLogOverwrite->SetEnabled(on);
    raLogOverwrite->SetChecked(false);
    if (!on) riLog->Clear();
    SwitchEdit(*edLog, on);
}

void TFormMain::RegisterInterlockHandlers()
{
    Handlers(VCL_HANDLER(chWorkClick),
             VCL_HANDLER(chExcludeClick),
             VCL_HANDLER(chPreClick),
             VCL_HANDLER(chPostClick),
             VCL_HANDLER(paWorkExit),
             VCL_HANDLER(paExcludeExit),
             VCL_HANDLER(paPreExit),
             VCL_HANDLER(paPostExit),
             VCL_HANDLER(chBackupClick),
             VCL_HANDLER(chBackupDefaultClick),
             VCL_HANDLER(chConvertClick),
             VCL_HANDLER(biAllClick),
             VCL_HANDLER(biNoneClick),
             VCL_HANDLER(paConvertExit),
             VCL_HANDLER(chLogClick),
             VCL_HANDLER(FormResize));
}
