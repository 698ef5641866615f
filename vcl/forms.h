#pragma once
// Forms, the application object and the screen.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "vcl/controls.h"
#include "vcl/interaction.h"

class TMainMenu;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = std::set<TBorderIcon>;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;
    std::string ClassName() const override { return "TForm"; }

    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* m);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition p) { position_ = p; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle b);
    const TBorderIcons& BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(const TBorderIcons& b) { borderIcons_ = b; }
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int v) { pixelsPerInch_ = v; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int v) { textHeight_ = v; }
    bool OldCreateOrder() const { return oldCreateOrder_; }
    void SetOldCreateOrder(bool v) { oldCreateOrder_ = v; }

    // Client sizes read from the form text wait until the menu is known.
    void SetStoredClientWidth(int v);
    void SetStoredClientHeight(int v);
    void ApplyStoredClientSize();
    // The window frame: outer size less client size.
    int ClientWidth() const override;
    int ClientHeight() const override;

    TWinControl* ActiveControl() const { return activeControl_; }
    // Moves the focus, running OnExit of every container that loses it (innermost
    // first) and OnEnter of every container that gains it (outermost first).
    void SetActiveControl(TWinControl* c);
    bool CanFocus() const override;

    void SetVisible(bool v) override;
    void ShowForm() { SetVisible(true); }
    TModalResult ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r) { modalResult_ = r; }
    // Runs OnClose; unless it answers caNone the form hides, and closing the main
    // form ends the application.
    void Close();
    void BringToFront() const;
    // Enter presses the form's default button and Escape its cancel button, when
    // one is there to take it; true when a button took the key.
    bool DialogKey(Word key);

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;

    // Publish a form's fields and handlers by name, for the form reader: one
    // VCL_FIELD row per field and one VCL_HANDLER row per method.
    template <class... Rows>
    void Fields(const Rows&... rows)
    {
        (Field(rows.first, *rows.second), ...);
    }
    template <class... Rows>
    void Handlers(const Rows&... rows)
    {
        (Handler(rows.first, rows.second), ...);
    }
    const std::any* FindHandler(const std::string& name) const;
    void AssignField(TComponent* component);
    void CheckFieldsAssigned() const;

protected:
    // Reads the form resource named after the class (upper case), binds fields and
    // events, scales it to the screen, runs Loaded and then OnCreate.
    void LoadFromResource(const std::string& resourceName);

private:
    friend class TApplication;
    friend class TWinControl;
    template <class T>
    void Field(const std::string& name, T*& slot);
    template <class F, class... A>
    void Handler(const std::string& name, void (F::*method)(A...));
    void ApplyPosition();
    void FireCreate();

    TMainMenu* menu_ = nullptr;
    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = {biSystemMenu, biMinimize, biMaximize};
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    bool oldCreateOrder_ = false;
    TWinControl* activeControl_ = nullptr;
    TModalResult modalResult_ = mrNone;
    bool shownOnce_ = false;
    bool modal_ = false;
    int storedClientWidth_ = -1;
    int storedClientHeight_ = -1;
    struct FieldSlot {
        std::function<bool(TComponent*)> assign;
        bool assigned = false;
    };
    std::map<std::string, FieldSlot> fields_;
    std::map<std::string, std::any> handlers_;
};

template <class T>
void TForm::Field(const std::string& name, T*& slot)
{
    fields_[UpperCase(name)].assign = [&slot](TComponent* c) {
        slot = dynamic_cast<T*>(c);
        return slot != nullptr;
    };
}

// One row of a form's field or handler table, written inside the form's own
// member: the field or method published under its own name, so that the name a
// form text binds and the member's name cannot drift apart.
#define VCL_FIELD(field) std::pair{#field, &field}
#define VCL_HANDLER(method) std::pair{#method, &std::remove_cvref_t<decltype(*this)>::method}

template <class F, class... A>
void TForm::Handler(const std::string& name, void (F::*method)(A...))
{
    F* self = static_cast<F*>(this);
    handlers_[UpperCase(name)] =
        std::function<void(A...)>([self, method](A... args) { (self->*method)(args...); });
}

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;
    std::string ClassName() const override { return "TApplication"; }

    void Initialize() {}
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& t) { title_ = t; }
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(const std::string& h) { helpFile_ = h; }
    // Full path of the running program.
    const std::string& ExeName() const { return exeName_; }
    void SetExeName(const std::string& n) { exeName_ = n; }

    // Creates a form owned by the application; ref is set before the form's own
    // construction runs, so its creation handler may already use it. The first form
    // created becomes the main form.
    template <class T>
    void CreateForm(T*& ref);
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and runs the message loop until the application ends.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages();

    // The standard error box: the exception's message with the stop icon.
    void ShowException(const Exception& e);
    void HandleException();
    int MessageBox(const std::string& text, const std::string& caption, int flags);

    TInteraction& Interaction() { return *interaction_; }
    void SetInteraction(std::unique_ptr<TInteraction> interaction);

private:
    friend class TForm;
    std::string title_;
    std::string helpFile_;
    std::string exeName_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    std::unique_ptr<TInteraction> interaction_;
};

template <class T>
void TApplication::CreateForm(T*& ref)
{
    void* memory = ::operator new(sizeof(T));
    ref = static_cast<T*>(memory);
    try {
        new (memory) T(this);
    } catch (...) {
        ref = nullptr;
        ::operator delete(memory);
        throw;
    }
    if (!mainForm_) mainForm_ = ref;
}

class TScreen {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetSize(int width, int height);
    void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);
    // The window layer follows the cursor through this.
    std::function<void(TCursor)> OnCursorChange;

private:
    int width_ = 1024;
    int height_ = 768;
    int pixelsPerInch_ = 96;
    TCursor cursor_ = crDefault;
};

extern TApplication* Application;
extern TScreen* Screen;

namespace vcl {
// The window layer realises a form here, each time just before the form shows.
extern std::function<void(TForm&)> OnFormShowing;
}
