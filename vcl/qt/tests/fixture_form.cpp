/*
 * Builds the fixture form and gives each event handler one line of text to append to log,
 * recording the model's state as the handler sees it so a test can compare the log against the
 * events it caused. The constructor registers fields and handlers, loads the form from its
 * resource, and then fills the string grid. Handlers read the controls straight through the field
 * pointers.
 */
#include "fixture_form.h"

namespace {

// Names the control an event came from, for handlers shared by several controls; a sender that
// isn't a TComponent, or a null one, since dynamic_cast of null yields null, gives "?".
std::string NameOf(TObject* sender)
{
    auto* c = dynamic_cast<TComponent*>(sender);
    return c ? c->Name() : "?";
}

}  // namespace

TFixtureForm::TFixtureForm(TComponent* owner) : TForm(owner)
{
    // Fields and handlers are registered before LoadFromResource is called, so both lists are in
    // place when the form loads.
    Fields(VCL_FIELD(paTop),
           VCL_FIELD(laName),
           VCL_FIELD(edName),
           VCL_FIELD(edSecret),
           VCL_FIELD(book),
           VCL_FIELD(taFirst),
           VCL_FIELD(taSecond),
           VCL_FIELD(grChoice),
           VCL_FIELD(raOne),
           VCL_FIELD(raTwo),
           VCL_FIELD(cbVerbose),
           VCL_FIELD(buRun),
           VCL_FIELD(btOk),
           VCL_FIELD(laLogo),
           VCL_FIELD(edCount),
           VCL_FIELD(udCount),
           VCL_FIELD(reLog),
           VCL_FIELD(dtDay),
           VCL_FIELD(taThird),
           VCL_FIELD(hcFile),
           VCL_FIELD(sgFile),
           VCL_FIELD(lbNames),
           VCL_FIELD(clTypes),
           VCL_FIELD(taFourth),
           VCL_FIELD(paSide),
           VCL_FIELD(shLogo),
           VCL_FIELD(spSide),
           VCL_FIELD(imPicture),
           VCL_FIELD(dlFolders),
           VCL_FIELD(StatusBar1),
           VCL_FIELD(MainMenu),
           VCL_FIELD(Open1),
           VCL_FIELD(PopupPanel),
           VCL_FIELD(Clear1));
    Handlers(VCL_HANDLER(FormResize),
             VCL_HANDLER(laNameClick),
             VCL_HANDLER(laNameDblClick),
             VCL_HANDLER(edNameChange),
             VCL_HANDLER(edNameKeyUp),
             VCL_HANDLER(bookChange),
             VCL_HANDLER(raClick),
             VCL_HANDLER(raDblClick),
             VCL_HANDLER(cbVerboseClick),
             VCL_HANDLER(buRunClick),
             VCL_HANDLER(Open1Click),
             VCL_HANDLER(PopupPanelPopup),
             VCL_HANDLER(Clear1Click),
             VCL_HANDLER(dtDayChange),
             VCL_HANDLER(hcFileSectionClick),
             VCL_HANDLER(sgFileClick),
             VCL_HANDLER(lbNamesClick));
    // The grid is filled only after loading, so sgFile must be set by then; row 0 holds the column
    // titles, which the grid tests read as the view's header, so view row 1 is model row 2, b.txt.
    LoadFromResource("TFIXTUREFORM");
    sgFile->SetRowCells(0, {"Name", "Size"});
    sgFile->SetRowCells(1, {"a.txt", "10"});
    sgFile->SetRowCells(2, {"b.txt", "20"});
    sgFile->SetRowCells(3, {"c.txt", "30"});
}

void TFixtureForm::FormResize(TObject*)
{
    // Example: a client area of 300 by 200 logs "resize 300x200".
    log.push_back("resize " + std::to_string(ClientWidth()) + "x" + std::to_string(ClientHeight()));
}

void TFixtureForm::laNameClick(TObject*)
{
    log.push_back("click laName");
}

void TFixtureForm::laNameDblClick(TObject*)
{
    log.push_back("dblclick laName");
}

void TFixtureForm::edNameChange(TObject*)
{
    // Logs the text after the change together with the caret index, so a test sees where typing
    // left the cursor.
    log.push_back("change " + edName->Text() + " caret " + std::to_string(edName->SelStart()));
}

void TFixtureForm::edNameKeyUp(TObject*, Word& Key, TShiftState)
{
    log.push_back("keyup " + std::to_string(Key) + " " + edName->Text());
}

void TFixtureForm::bookChange(TObject*)
{
    log.push_back("page " + std::to_string(book->ActivePageIndex()));
}

void TFixtureForm::raClick(TObject* Sender)
{
    // Both checked states are printed by std::to_string as 1 or 0, e.g. "click raTwo one=0 two=1".
    log.push_back("click " + NameOf(Sender) + " one=" + std::to_string(raOne->Checked()) +
                  " two=" + std::to_string(raTwo->Checked()));
}

void TFixtureForm::raDblClick(TObject* Sender)
{
    log.push_back("dblclick " + NameOf(Sender));
}

void TFixtureForm::cbVerboseClick(TObject*)
{
    log.push_back("click cbVerbose checked=" + std::to_string(cbVerbose->Checked()));
}

void TFixtureForm::buRunClick(TObject*)
{
    log.push_back("click buRun focused=" + std::to_string(buRun->Focused()));
}

void TFixtureForm::Open1Click(TObject*)
{
    log.push_back("menu Open1");
}

void TFixtureForm::PopupPanelPopup(TObject*)
{
    // With no popup component that is a TComponent, the entry reads "popup ?".
    log.push_back("popup " + NameOf(PopupPanel->PopupComponent()));
}

void TFixtureForm::Clear1Click(TObject*)
{
    // Writes nothing to log itself; it only clears edName.
    edName->Clear();
}

void TFixtureForm::dtDayChange(TObject*)
{
    log.push_back("change dtDay " + std::to_string(static_cast<int>(dtDay->Date())));
}

void TFixtureForm::hcFileSectionClick(THeaderControl*, THeaderSection* Section)
{
    log.push_back("section " + Section->Text());
}

void TFixtureForm::sgFileClick(TObject*)
{
    // Row() counts the title row as 0 and column 0 holds the file name, so a click on the view's
    // second row logs "click sgFile row 2 b.txt".
    log.push_back("click sgFile row " + std::to_string(sgFile->Row()) + " " + sgFile->Cells(0, sgFile->Row()));
}

void TFixtureForm::lbNamesClick(TObject*)
{
    log.push_back("click lbNames " + std::to_string(lbNames->ItemIndex()));
}
