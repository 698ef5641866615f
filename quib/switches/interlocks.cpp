// The interlocks of the switch panels on the Basic and Medium pages: a panel's box
// enables its radios and chooses the default one, an edit in use is white and one
// not in use is empty and silver, and leaving a panel whose edit is empty switches
// it off again. The panels differ only in their controls, so one table lists them.
#include <vector>

#include "quib/window/form_field.h"
#include "quib/window/main.h"
#include "quib/switches/panel_rules.h"

namespace {

// One row of the table below for each check box. EditRadioClick and PanelExit use edit without
// checking it, so only a panel with an edit may reach them, and editRadio is set only where edit
// is set.
struct SwitchPanel {
    FormField<TCheckBox> box;
    std::vector<FormField<TRadioButton>> radios;
    FormField<TRadioButton> defaultRadio;  // chosen when the box is ticked
    FormField<TEdit> edit;                 // nullptr: the panel has no edit
    FormField<TRadioButton> editRadio;     // nullptr: the box alone puts the edit in use
};

using F = TFormMain;

// The default radio is not always the first one: System defaults to Clear, and Compression to
// Normal. In the three panels with an edit radio, the default radio is the edit radio itself, so
// ticking the box selects it. BoxClick depends on that.
const std::vector<SwitchPanel> SwitchPanels = {
    {&F::chHidden, {&F::raHiddenSet, &F::raHiddenClear}, &F::raHiddenSet, nullptr, nullptr},
    {&F::chDirectory, {&F::raDirectorySet, &F::raDirectoryClear}, &F::raDirectorySet, nullptr, nullptr},
    {&F::chRead, {&F::raReadSet, &F::raReadClear}, &F::raReadSet, nullptr, nullptr},
    {&F::chArchive, {&F::raArchiveSet, &F::raArchiveClear}, &F::raArchiveSet, nullptr, nullptr},
    {&F::chSystem, {&F::raSystemSet, &F::raSystemClear}, &F::raSystemClear, nullptr, nullptr},
    {&F::chFreshen, {&F::raFreshenOlder, &F::raFreshenDifferent}, &F::raFreshenOlder, nullptr, nullptr},
    {&F::chBit, {&F::raBitSet, &F::raBitReset}, &F::raBitSet, nullptr, nullptr},
    {&F::chUpdate, {&F::raUpdateOlder, &F::raUpdateDifferent}, &F::raUpdateOlder, nullptr, nullptr},
    {&F::chAccess, {&F::raAccessAuthenticate, &F::raAccessEncrypt}, &F::raAccessAuthenticate, nullptr,
     nullptr},
    {&F::chTest, {&F::raTestCRC, &F::raTestCompare}, &F::raTestCRC, nullptr, nullptr},
    {&F::chStamp, {&F::raStampNew, &F::raStampOriginal}, &F::raStampNew, nullptr, nullptr},
    {&F::chSort, {&F::raSortNone, &F::raSortName, &F::raSortExtension}, &F::raSortNone, nullptr, nullptr},
    {&F::chCompress, {&F::raCompressAll, &F::raCompressCreate, &F::raCompressModify}, &F::raCompressAll,
     nullptr, nullptr},
    {&F::chLock, {&F::raLockAll, &F::raLockExist, &F::raLockAuto}, &F::raLockAll, nullptr, nullptr},
    {&F::chCompression,
     {&F::raCompressionFast, &F::raCompressionNormal, &F::raCompressionBetter, &F::raCompressionBest},
     &F::raCompressionNormal, nullptr, nullptr},
    {&F::chLong,
     {&F::raLongLong, &F::raLongBoth, &F::raLongShort, &F::raLongToShort, &F::raLongToStandard},
     &F::raLongLong, nullptr, nullptr},
    {&F::chOutput, {}, nullptr, &F::edOutput, nullptr},
    {&F::chWork, {}, nullptr, &F::edWork, nullptr},
    {&F::chList, {}, nullptr, &F::edList, nullptr},
    {&F::chFile, {&F::raFileStrip, &F::raFileName}, &F::raFileName, &F::edFile, &F::raFileName},
    {&F::chComment, {&F::raCommentStrip, &F::raCommentFilename}, &F::raCommentFilename, &F::edComment,
     &F::raCommentFilename},
    {&F::chCommentFile, {&F::raCommentFileStrip, &F::raCommentFileFilename}, &F::raCommentFileFilename,
     &F::edCommentFile, &F::raCommentFileFilename},
};

// Compares the member pointer with each row in table order and returns the first match, so a box
// listed twice would hide its later row. A handler whose box has no row throws here, so each new
// box handler needs a row in SwitchPanels.
const SwitchPanel& PanelOf(FormField<TCheckBox> box)
{
    for (const auto& panel : SwitchPanels)
        if (panel.box == box) return panel;
    throw EInvalidOperation("No switch panel has this box");
}

// Reads the box's state after the click. Ticking enables every radio and checks only the default
// one. Unticking disables them all and leaves none checked, so a panel that is switched off
// carries no choice.
void BoxClick(TFormMain& form, FormField<TCheckBox> box)
{
    const SwitchPanel& panel = PanelOf(box);
    const bool ticked = (form.*box)->Checked();
    for (const auto radio : panel.radios) {
        (form.*radio)->SetEnabled(ticked);
        (form.*radio)->SetChecked(ticked && radio == panel.defaultRadio);
    }
    // The sixteen radio-only panels stop here.
    if (!panel.edit) return;
    // With an edit radio, ticking has put the edit in use through that radio's handler.
    if (!panel.editRadio || !ticked) UseEdit(*(form.*panel.edit), ticked, *(form.*box), nullptr);
}

// Used only by the three panels with an edit radio, and run when their radios change. The edit is
// in use exactly while the edit radio is checked. For example, choosing Strip releases and clears
// the edit. The focus goes to the edit if the box can take the focus, or else if the radio can.
void EditRadioClick(TFormMain& form, FormField<TCheckBox> box)
{
    const SwitchPanel& panel = PanelOf(box);
    TRadioButton* editRadio = form.*panel.editRadio;
    UseEdit(*(form.*panel.edit), editRadio->Checked(), *(form.*box), editRadio);
}

// An edit holding any text, even blanks, keeps the panel on; so does Strip.
void PanelExit(TFormMain& form, FormField<TCheckBox> box)
{
    const SwitchPanel& panel = PanelOf(box);
    // A panel without an edit radio always counts as having its edit chosen. Blank text is not
    // empty, so it keeps the panel on.
    const bool editChosen = !panel.editRadio || (form.*panel.editRadio)->Checked();
    if (editChosen && (form.*panel.edit)->Text().empty()) (form.*box)->SetChecked(false);
}

// Enabled and disabled together by chColourClick.
const std::vector<FormField<TEdit>> ColourEdits = {
    &F::edColourNormal, &F::edColourError, &F::edColourSignal, &F::edColourComment,
    &F::edColourHighlight,
};

}  // namespace

void UseEdit(TEdit& edit, bool inUse, const TWinControl& focusTest, const TWinControl* secondTest)
{
    if (!inUse) {
        // Releasing clears the text, so any path that takes an edit out of use loses what was
        // typed.
        ReleaseEdit(edit);
        return;
    }
    // The edit is enabled before SetFocus is called, because a disabled control cannot take the
    // focus in VCL.
    edit.SetEnabled(true);
    if (focusTest.CanFocus() || (secondTest && secondTest->CanFocus())) edit.SetFocus();
    edit.SetColor(clWhite);
}

void ReleaseEdit(TEdit& edit)
{
    edit.SetEnabled(false);
    // Once the edit is cleared, leaving the panel before anything is typed unticks its box through
    // PanelExit.
    edit.Clear();
    edit.SetColor(clSilver);
}

void TFormMain::RegisterSwitchPanelHandlers()
{
    // Binds each handler defined below, box clicks, edit-radio clicks, exits and the colour box,
    // to its control by name.
    Handlers(
        VCL_HANDLER(chHiddenClick),      VCL_HANDLER(chDirectoryClick),   VCL_HANDLER(chReadClick),
        VCL_HANDLER(chArchiveClick),     VCL_HANDLER(chSystemClick),      VCL_HANDLER(chFreshenClick),
        VCL_HANDLER(chBitClick),         VCL_HANDLER(chUpdateClick),      VCL_HANDLER(chAccessClick),
        VCL_HANDLER(chTestClick),        VCL_HANDLER(chStampClick),       VCL_HANDLER(chSortClick),
        VCL_HANDLER(chCompressClick),    VCL_HANDLER(chLockClick),        VCL_HANDLER(chCompressionClick),
        VCL_HANDLER(chLongClick),        VCL_HANDLER(chOutputClick),      VCL_HANDLER(chWorkClick),
        VCL_HANDLER(chListClick),        VCL_HANDLER(OutputExit),         VCL_HANDLER(WorkExit),
        VCL_HANDLER(ListExit),           VCL_HANDLER(chFileClick),        VCL_HANDLER(chCommentClick),
        VCL_HANDLER(chCommentFileClick), VCL_HANDLER(HandleFile),         VCL_HANDLER(HandleComment),
        VCL_HANDLER(HandleCommentFile),  VCL_HANDLER(ExitFile),           VCL_HANDLER(ExitComment),
        VCL_HANDLER(CommentFileExit),    VCL_HANDLER(chColourClick));
}

// Each box handler ignores the sender and passes its own box, which PanelOf uses to find the row.
void TFormMain::chHiddenClick(TObject*) { BoxClick(*this, &F::chHidden); }
void TFormMain::chDirectoryClick(TObject*) { BoxClick(*this, &F::chDirectory); }
void TFormMain::chReadClick(TObject*) { BoxClick(*this, &F::chRead); }
void TFormMain::chArchiveClick(TObject*) { BoxClick(*this, &F::chArchive); }
void TFormMain::chSystemClick(TObject*) { BoxClick(*this, &F::chSystem); }
void TFormMain::chFreshenClick(TObject*) { BoxClick(*this, &F::chFreshen); }
void TFormMain::chBitClick(TObject*) { BoxClick(*this, &F::chBit); }
void TFormMain::chUpdateClick(TObject*) { BoxClick(*this, &F::chUpdate); }
void TFormMain::chAccessClick(TObject*) { BoxClick(*this, &F::chAccess); }
void TFormMain::chTestClick(TObject*) { BoxClick(*this, &F::chTest); }
void TFormMain::chStampClick(TObject*) { BoxClick(*this, &F::chStamp); }
void TFormMain::chSortClick(TObject*) { BoxClick(*this, &F::chSort); }
void TFormMain::chCompressClick(TObject*) { BoxClick(*this, &F::chCompress); }
void TFormMain::chLockClick(TObject*) { BoxClick(*this, &F::chLock); }
void TFormMain::chCompressionClick(TObject*) { BoxClick(*this, &F::chCompression); }
void TFormMain::chLongClick(TObject*) { BoxClick(*this, &F::chLong); }
void TFormMain::chOutputClick(TObject*) { BoxClick(*this, &F::chOutput); }
void TFormMain::chWorkClick(TObject*) { BoxClick(*this, &F::chWork); }
void TFormMain::chListClick(TObject*) { BoxClick(*this, &F::chList); }
void TFormMain::chFileClick(TObject*) { BoxClick(*this, &F::chFile); }
void TFormMain::chCommentClick(TObject*) { BoxClick(*this, &F::chComment); }
void TFormMain::chCommentFileClick(TObject*) { BoxClick(*this, &F::chCommentFile); }

// Only the three panels with an edit radio have these handlers, since EditRadioClick reads
// editRadio without checking it.
void TFormMain::HandleFile(TObject*) { EditRadioClick(*this, &F::chFile); }
void TFormMain::HandleComment(TObject*) { EditRadioClick(*this, &F::chComment); }
void TFormMain::HandleCommentFile(TObject*) { EditRadioClick(*this, &F::chCommentFile); }

// Only panels with an edit get an exit handler, since PanelExit reads the edit without checking
// it.
void TFormMain::OutputExit(TObject*) { PanelExit(*this, &F::chOutput); }
void TFormMain::WorkExit(TObject*) { PanelExit(*this, &F::chWork); }
void TFormMain::ListExit(TObject*) { PanelExit(*this, &F::chList); }
void TFormMain::ExitFile(TObject*) { PanelExit(*this, &F::chFile); }
void TFormMain::ExitComment(TObject*) { PanelExit(*this, &F::chComment); }
void TFormMain::CommentFileExit(TObject*) { PanelExit(*this, &F::chCommentFile); }

// High Intensity follows Coloured Output in both directions; the colour edits keep
// their colours, which show the chosen console colours.
void TFormMain::chColourClick(TObject*)
{
    const bool coloured = chColour->Checked();
    // Unticking Coloured Output both unticks and disables High Intensity. Ticking it again ticks
    // High Intensity as well, whatever it was before.
    chColourHigh->SetEnabled(coloured);
    chColourHigh->SetChecked(coloured);
    // The colour edits are only enabled or disabled, not passed to ReleaseEdit, which would clear
    // them and turn them silver.
    for (const auto edit : ColourEdits) (this->*edit)->SetEnabled(coloured);
}
