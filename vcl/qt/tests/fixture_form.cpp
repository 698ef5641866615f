#include "fixture_form.h"

namespace {

std::string NameOf(TObject* sender)
{
    auto* c = dynamic_cast<TComponent*>(sender);
    return c ? c->Name() : "?";
}

}  // namespace

TFixtureForm::TFixtureForm(TComponent* owner) : TForm(owner)
{
    Field("paTop", paTop);
    Field("laName", laName);
    Field("edName", edName);
    Field("edSecret", edSecret);
    Field("book", book);
    Field("taFirst", taFirst);
    Field("taSecond", taSecond);
    Field("grChoice", grChoice);
    Field("raOne", raOne);
    Field("raTwo", raTwo);
    Field("cbVerbose", cbVerbose);
    Field("buRun", buRun);
    Field("btOk", btOk);
    Field("laLogo", laLogo);
    Field("edCount", edCount);
    Field("udCount", udCount);
    Field("reLog", reLog);
    Field("dtDay", dtDay);
    Field("taThird", taThird);
    Field("hcFile", hcFile);
    Field("sgFile", sgFile);
    Field("lbNames", lbNames);
    Field("clTypes", clTypes);
    Field("taFourth", taFourth);
    Field("paSide", paSide);
    Field("shLogo", shLogo);
    Field("spSide", spSide);
    Field("imPicture", imPicture);
    Field("dlFolders", dlFolders);
    Field("StatusBar1", StatusBar1);
    Field("MainMenu", MainMenu);
    Field("Open1", Open1);
    Field("PopupPanel", PopupPanel);
    Field("Clear1", Clear1);
    Handler("FormResize", &TFixtureForm::FormResize);
    Handler("laNameClick", &TFixtureForm::laNameClick);
    Handler("laNameDblClick", &TFixtureForm::laNameDblClick);
    Handler("edNameChange", &TFixtureForm::edNameChange);
    Handler("edNameKeyUp", &TFixtureForm::edNameKeyUp);
    Handler("bookChange", &TFixtureForm::bookChange);
    Handler("raClick", &TFixtureForm::raClick);
    Handler("raDblClick", &TFixtureForm::raDblClick);
    Handler("cbVerboseClick", &TFixtureForm::cbVerboseClick);
    Handler("buRunClick", &TFixtureForm::buRunClick);
    Handler("Open1Click", &TFixtureForm::Open1Click);
    Handler("PopupPanelPopup", &TFixtureForm::PopupPanelPopup);
    Handler("Clear1Click", &TFixtureForm::Clear1Click);
    Handler("dtDayChange", &TFixtureForm::dtDayChange);
    Handler("hcFileSectionClick", &TFixtureForm::hcFileSectionClick);
    Handler("sgFileClick", &TFixtureForm::sgFileClick);
    Handler("lbNamesClick", &TFixtureForm::lbNamesClick);
    LoadFromResource("TFIXTUREFORM");
    sgFile->SetRowCells(0, {"Name", "Size"});
    sgFile->SetRowCells(1, {"a.txt", "10"});
    sgFile->SetRowCells(2, {"b.txt", "20"});
    sgFile->SetRowCells(3, {"c.txt", "30"});
}

void TFixtureForm::FormResize(TObject*)
{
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
    log.push_back("popup " + NameOf(PopupPanel->PopupComponent()));
}

void TFixtureForm::Clear1Click(TObject*)
{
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
    log.push_back("click sgFile row " + std::to_string(sgFile->Row()) + " " + sgFile->Cells(0, sgFile->Row()));
}

void TFixtureForm::lbNamesClick(TObject*)
{
    log.push_back("click lbNames " + std::to_string(lbNames->ItemIndex()));
}
