#include "vcl/forms.h"

#include <algorithm>

#include "vcl/menus.h"
#include "vcl/stdctrls.h"
#include "vcl/streaming.h"

namespace {

// The frame of a sizeable window in the standard Windows metrics: borders of 4
// pixels, a caption of 19 and a menu bar of 19. A form's Width and Height, as the
// resources give them, include the frame.
constexpr int kFrameWidth = 8;
constexpr int kCaptionHeight = 27;
constexpr int kMenuHeight = 19;

}  // namespace

TApplication* Application = new TApplication;
TScreen* Screen = new TScreen;
std::function<void(TForm&)> vcl::OnFormShowing;

// ---- TForm ----

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    // Children go first, while this is still a form they can find.
    DestroyComponents();
    if (Application && Application->mainForm_ == this) Application->mainForm_ = nullptr;
}

void TForm::SetMenu(TMainMenu* m)
{
    menu_ = m;
    Changed(Prop::Menu);
    if (!InState(csLoading)) Realign();
}

void TForm::SetBorderStyle(TFormBorderStyle b)
{
    borderStyle_ = b;
    Changed(Prop::Style);
}

void TForm::SetStoredClientWidth(int v)
{
    if (InState(csLoading)) storedClientWidth_ = v;
    else SetClientWidth(v);
}

void TForm::SetStoredClientHeight(int v)
{
    if (InState(csLoading)) storedClientHeight_ = v;
    else SetClientHeight(v);
}

void TForm::ApplyStoredClientSize()
{
    if (storedClientWidth_ >= 0) SetClientWidth(storedClientWidth_);
    if (storedClientHeight_ >= 0) SetClientHeight(storedClientHeight_);
    storedClientWidth_ = storedClientHeight_ = -1;
}

int TForm::ClientWidth() const
{
    return std::max(0, Width() - (borderStyle_ == bsNone ? 0 : kFrameWidth));
}

int TForm::ClientHeight() const
{
    const int frame = borderStyle_ == bsNone ? 0 : kCaptionHeight;
    return std::max(0, Height() - frame - (menu_ ? kMenuHeight : 0));
}

bool TForm::CanFocus() const
{
    return Visible() && Enabled();
}

void TForm::SetActiveControl(TWinControl* c)
{
    if (c == activeControl_) return;
    if (InState(csLoading)) {
        activeControl_ = c;
        return;
    }
    // Leave every container of the old focus that does not hold the new one.
    TWinControl* w = activeControl_;
    while (w && w != this && !w->ContainsControl(c)) {
        activeControl_ = w->Parent();
        w->DoExit();
        w = w->Parent();
    }
    // Enter every container of the new focus below the common one, outermost first.
    std::vector<TWinControl*> path;
    for (TWinControl* p = c; p && p != w && p != this; p = p->Parent()) path.push_back(p);
    activeControl_ = c;
    for (auto it = path.rbegin(); it != path.rend(); ++it) (*it)->DoEnter();
    Changed(Prop::ActiveControl);
}

void TForm::SetVisible(bool v)
{
    if (v == Visible()) return;
    if (v) ApplyPosition();
    if (v && vcl::OnFormShowing) vcl::OnFormShowing(*this);
    TWinControl::SetVisible(v);
    if (!v) return;
    if (!shownOnce_) {
        shownOnce_ = true;
        Resize();
    }
    if (OnShow) OnShow(this);
}

void TForm::ApplyPosition()
{
    if (position_ != poScreenCenter) return;
    SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
}

TModalResult TForm::ShowModal()
{
    modalResult_ = mrNone;
    SetVisible(true);
    modal_ = true;
    TModalResult result = mrCancel;
    try {
        result = Application->Interaction().ShowModal(*this);
    } catch (...) {
        modal_ = false;
        SetVisible(false);
        throw;
    }
    modal_ = false;
    modalResult_ = result;
    SetVisible(false);
    return result;
}

void TForm::Close()
{
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    if (action == caNone) return;
    // Closing a modal form ends its modal loop as a Cancel.
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    SetVisible(false);
    if (Application->MainForm() == this) Application->Terminate();
}

void TForm::BringToFront() const
{
    Changed(Prop::Visible);
}

bool TForm::DialogKey(Word key)
{
    if (key != VK_RETURN && key != VK_ESCAPE) return false;
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* button = dynamic_cast<TButton*>(Components(i));
        if (!button || !button->Showing() || !button->ReachableByUser()) continue;
        if (key == VK_RETURN ? button->Default() : button->Cancel()) {
            button->Click();
            return true;
        }
    }
    return false;
}

const std::any* TForm::FindHandler(const std::string& name) const
{
    auto it = handlers_.find(UpperCase(name));
    return it == handlers_.end() ? nullptr : &it->second;
}

void TForm::AssignField(TComponent* component)
{
    auto it = fields_.find(UpperCase(component->Name()));
    if (it == fields_.end()) return;
    if (!it->second.assign(component))
        throw EReadError("Field " + component->Name() + " does not fit class " + component->ClassName());
    it->second.assigned = true;
}

void TForm::CheckFieldsAssigned() const
{
    for (const auto& [name, slot] : fields_)
        if (!slot.assigned) throw EReadError("The form text has no component for field " + name);
}

void TForm::LoadFromResource(const std::string& resourceName)
{
    const char* text = vcl::FindFormResource(resourceName);
    if (!text) throw EReadError("Resource " + resourceName + " not found");
    vcl::ReadForm(*this, text);
    FireCreate();
}

void TForm::FireCreate()
{
    // A failing creation handler is reported and the form is still made.
    if (OnCreate) UserAction([this] { OnCreate(this); });
}

// ---- TApplication ----

TApplication::TApplication() : TComponent(nullptr), interaction_(std::make_unique<THeadlessInteraction>()) {}

// The forms go while this is still the application: each one clears the main
// form reference on its way out.
TApplication::~TApplication()
{
    DestroyComponents();
}

// A Terminate while the main form was being created ends the run before it starts.
void TApplication::Run()
{
    if (!mainForm_ || terminated_) return;
    mainForm_->SetVisible(true);
    if (!terminated_) interaction_->RunMessageLoop();
}

void TApplication::Terminate()
{
    terminated_ = true;
    interaction_->QuitMessageLoop();
}

void TApplication::ProcessMessages()
{
    interaction_->ProcessMessages();
}

void TApplication::ShowException(const Exception& e)
{
    MessageBox(e.Message(), title_, MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException()
{
    try {
        throw;
    } catch (const Exception& e) {
        ShowException(e);
    } catch (const std::exception& e) {
        ShowException(Exception(e.what()));
    }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags)
{
    return interaction_->MessageBox({text, caption, flags});
}

void TApplication::SetInteraction(std::unique_ptr<TInteraction> interaction)
{
    interaction_ = interaction ? std::move(interaction) : std::make_unique<THeadlessInteraction>();
}

// ---- TScreen ----

void TScreen::SetSize(int width, int height)
{
    width_ = width;
    height_ = height;
}

void TScreen::SetCursor(TCursor c)
{
    if (c == cursor_) return;
    cursor_ = c;
    if (OnCursorChange) OnCursorChange(c);
}
