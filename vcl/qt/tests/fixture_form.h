/*
 * Declares a form with a field for each of its controls and an event handler for each event the
 * tests drive. Every handler but Clear1Click appends one line to log. Fields start null, and the
 * tests reach controls through them and read log in the order its entries were appended.
 */
#pragma once
// A form holding every kind of control, whose handlers write what they see of
// the model into a log, as a form test would check it.
#include <string>
#include <vector>

#include "vcl/comctrls.h"
#include "vcl/extctrls.h"
#include "vcl/filectrl.h"
#include "vcl/grids.h"
#include "vcl/listbox.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/pages.h"
#include "vcl/pictures.h"
#include "vcl/stdctrls.h"

class TFixtureForm : public TForm {
public:
    explicit TFixtureForm(TComponent* owner);
    std::string ClassName() const override { return "TFixtureForm"; }

    // Each pointer starts null; the tests use them only on a constructed form.
    TPanel* paTop = nullptr;
    TLabel* laName = nullptr;
    TEdit* edName = nullptr;
    TEdit* edSecret = nullptr;
    TPageControl* book = nullptr;
    TTabSheet* taFirst = nullptr;
    TTabSheet* taSecond = nullptr;
    TGroupBox* grChoice = nullptr;
    TRadioButton* raOne = nullptr;
    TRadioButton* raTwo = nullptr;
    TCheckBox* cbVerbose = nullptr;
    TButton* buRun = nullptr;
    TBitBtn* btOk = nullptr;
    TLabel* laLogo = nullptr;
    TEdit* edCount = nullptr;
    TUpDown* udCount = nullptr;
    TRichEdit* reLog = nullptr;
    TDateTimePicker* dtDay = nullptr;
    TTabSheet* taThird = nullptr;
    THeaderControl* hcFile = nullptr;
    TStringGrid* sgFile = nullptr;
    TListBox* lbNames = nullptr;
    TCheckListBox* clTypes = nullptr;
    TTabSheet* taFourth = nullptr;
    TPanel* paSide = nullptr;
    TShape* shLogo = nullptr;
    TSplitter* spSide = nullptr;
    TImage* imPicture = nullptr;
    TDirectoryListBox* dlFolders = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TMainMenu* MainMenu = nullptr;
    TMenuItem* Open1 = nullptr;
    TPopupMenu* PopupPanel = nullptr;
    TMenuItem* Clear1 = nullptr;

    // One line per handled event, appended in the order the events arrive; nothing in the form
    // clears it, so entries build up for the form's lifetime.
    std::vector<std::string> log;

    void FormResize(TObject* Sender);
    void laNameClick(TObject* Sender);
    void laNameDblClick(TObject* Sender);
    void edNameChange(TObject* Sender);
    // Key comes by reference, as key events pass it; the handler only reads it.
    void edNameKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void bookChange(TObject* Sender);
    void raClick(TObject* Sender);
    void raDblClick(TObject* Sender);
    void cbVerboseClick(TObject* Sender);
    void buRunClick(TObject* Sender);
    void Open1Click(TObject* Sender);
    void PopupPanelPopup(TObject* Sender);
    void Clear1Click(TObject* Sender);
    void dtDayChange(TObject* Sender);
    // The header handler gets the clicked section itself in place of a sender, and logs that
    // section's text.
    void hcFileSectionClick(THeaderControl* HeaderControl, THeaderSection* Section);
    void sgFileClick(TObject* Sender);
    void lbNamesClick(TObject* Sender);
};
