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
    LoadFromResource("TFIXTUREFORM");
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
