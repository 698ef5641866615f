#pragma once
// The about box of the Help menu; it closes on the first key that gives a
// character. Convert's about form carries two more labels, the beta mark.
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

class TImage;

class TFormAbout : public TForm {
public:
    TImage* imAboutNuvQuib = nullptr;
    TLabel* laAboutQuibShadow = nullptr;
    TLabel* laAboutQuib = nullptr;
    TLabel* laAboutTitleShadow = nullptr;
    TLabel* laAboutTitle = nullptr;
    TLabel* laAboutBetaShadow = nullptr;  // Convert's form only
    TLabel* laAboutBeta = nullptr;        // Convert's form only
    TLabel* laAboutCopyShadow = nullptr;
    TLabel* laAboutCopy = nullptr;
    TLabel* laAboutInfoShadow = nullptr;
    TLabel* laAboutInfo = nullptr;
    TLabel* laAboutNuvShadow = nullptr;
    TLabel* laAboutNuv = nullptr;

    explicit TFormAbout(TComponent* Owner);
    std::string ClassName() const override { return "TFormAbout"; }

    void FormCreate(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
};

extern TFormAbout* FormAbout;

// Creates the about box as FormAbout, shows it modally and destroys it.
void ShowAboutBox();
