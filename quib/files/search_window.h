#pragma once
// The first-run search window: it looks for JAR32.EXE on the disk when the PATH
// does not hold it, and leaves the full path of what it found in FoundPath.
#include "vcl/forms.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils_strings.h"

class TFormSearch : public TForm {
public:
    TLabel* Label1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* laSearch = nullptr;
    TBitBtn* buSearch = nullptr;
    TBitBtn* buContinue = nullptr;

    explicit TFormSearch(TComponent* Owner);
    std::string ClassName() const override { return "TFormSearch"; }

    AnsiString FindFile(const AnsiString& Name);
    // Folder ends with "/".
    AnsiString SearchDirectory(const AnsiString& Folder, const AnsiString& Name);
    void buSearchClick(TObject* Sender);

    // Where the search of the disk begins: this system has one root and no drive
    // letters. Tests point it at a tree of their own.
    AnsiString SearchRoot = "/";
};

extern TFormSearch* FormSearch;
// The full path of the entry the search found; empty when nothing was found or
// no search ran.
extern AnsiString FoundPath;
