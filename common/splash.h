#pragma once
// The splash window each program shows while its main window is being created.
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

class TImage;

class TFormSplash : public TForm {
public:
    TImage* imSplashNuv = nullptr;
    TLabel* laSplashNuv = nullptr;
    TLabel* laSplashNuvShadow = nullptr;
    TLabel* laSplashInfo = nullptr;
    TLabel* laSplashInfoShadow = nullptr;

    explicit TFormSplash(TComponent* Owner);
    std::string ClassName() const override { return "TFormSplash"; }

    void FormCreate(TObject* Sender);
};

extern TFormSplash* FormSplash;

// Creates the splash as FormSplash, shows and paints it, keeps it for 3000 ms
// while the thread sleeps, and destroys it.
void ShowSplash();
