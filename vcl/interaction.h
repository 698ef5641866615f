#pragma once
// Everything that waits for the person: message boxes, the file and colour
// dialogs, modal forms and the message loop. The window layer answers with real
// dialogs; form tests answer from a script.
#include <string>
#include <vector>

#include "vcl/graphics.h"

class TForm;

// Message box flags and answers with their Windows values, which callers combine
// and the masks below take apart.
constexpr int MB_OK = 0x0;
constexpr int MB_OKCANCEL = 0x1;
constexpr int MB_ABORTRETRYIGNORE = 0x2;
constexpr int MB_YESNOCANCEL = 0x3;
constexpr int MB_YESNO = 0x4;
constexpr int MB_RETRYCANCEL = 0x5;
constexpr int MB_ICONSTOP = 0x10;
constexpr int MB_ICONERROR = MB_ICONSTOP;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int MB_DEFBUTTON1 = 0x000;
constexpr int MB_DEFBUTTON2 = 0x100;
constexpr int MB_DEFBUTTON3 = 0x200;
constexpr int MB_BUTTONMASK = 0xF;
constexpr int MB_ICONMASK = 0xF0;
constexpr int MB_DEFMASK = 0xF00;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    int flags = MB_OK;
    // The answers the buttons give, left to right, and the default one's index.
    std::vector<int> Buttons() const;
    int DefaultAnswer() const;
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string title;
    std::string filter;       // "description|mask|description|mask"
    int filterIndex = 1;      // 1-based, as the dialogs keep it
    std::string initialDir;
    std::string fileName;
    std::string defaultExt;
    bool multiSelect = false;
    bool mustExist = false;
    bool overwritePrompt = false;
};

struct FileDialogAnswer {
    bool accepted = false;
    std::vector<std::string> files;  // full paths; the first is FileName
    int filterIndex = 1;
};

struct ColorDialogRequest {
    TColor color = 0;
    std::vector<TColor> customColors;  // sixteen entries
    bool fullOpen = false;
};

struct ColorDialogAnswer {
    bool accepted = false;
    TColor color = 0;
    std::vector<TColor> customColors;
};

class TInteraction {
public:
    virtual ~TInteraction() = default;
    virtual int MessageBox(const MessageBoxRequest& request) = 0;
    virtual FileDialogAnswer FileDialog(const FileDialogRequest& request) = 0;
    virtual ColorDialogAnswer ColorDialog(const ColorDialogRequest& request) = 0;
    // Runs until form.ModalResult() is set; returns it.
    virtual int ShowModal(TForm& form) = 0;
    // Runs until the application is terminated.
    virtual void RunMessageLoop() = 0;
    virtual void QuitMessageLoop() {}
    virtual void ProcessMessages() {}
};

// Used when nothing else is installed: every box takes its default answer, every
// dialog is cancelled, and the texts go to standard error so nothing is lost.
class THeadlessInteraction : public TInteraction {
public:
    int MessageBox(const MessageBoxRequest& request) override;
    FileDialogAnswer FileDialog(const FileDialogRequest& request) override;
    ColorDialogAnswer ColorDialog(const ColorDialogRequest& request) override;
    int ShowModal(TForm& form) override;
    void RunMessageLoop() override {}
};
