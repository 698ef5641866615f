/*
 * Scripted answers wait in one deque of variants and are used strictly in order. Each box, dialog
 * or modal form takes the front entry and fails the test when the front is missing or of another
 * kind. Every request is recorded before its answer is taken, so the records include unexpected
 * requests too. The scope object hands ownership of a new interaction to the application and keeps
 * a raw pointer for the test.
 */
#include "vcl/testing/scripted_interaction.h"

#include <gtest/gtest.h>

TScriptedInteraction::~TScriptedInteraction()
{
    // Leftover answers are reported when this object is destroyed, not when the test body ends.
    if (!queue_.empty()) ADD_FAILURE() << queue_.size() << " queued answer(s) were never asked for";
}

void TScriptedInteraction::AnswerBox(int answer, std::string textPart)
{
    queue_.emplace_back(BoxAnswer{answer, std::move(textPart)});
}

void TScriptedInteraction::AnswerFileDialog(FileDialogAnswer answer)
{
    queue_.emplace_back(std::move(answer));
}

void TScriptedInteraction::AcceptFile(const std::string& path)
{
    FileDialogAnswer a;
    a.accepted = true;
    a.files = {path};
    // -1 means keep the filter the dialog was opened with; FileDialog substitutes the request's
    // index.
    a.filterIndex = -1;
    queue_.emplace_back(std::move(a));
}

void TScriptedInteraction::CancelFileDialog()
{
    FileDialogAnswer a;
    a.filterIndex = -1;
    queue_.emplace_back(std::move(a));
}

void TScriptedInteraction::AnswerColorDialog(ColorDialogAnswer answer)
{
    queue_.emplace_back(std::move(answer));
}

void TScriptedInteraction::WorkModal(std::function<void(TForm&)> work)
{
    queue_.emplace_back(std::move(work));
}

std::vector<std::string> TScriptedInteraction::BoxTexts() const
{
    std::vector<std::string> texts;
    for (const MessageBoxRequest& b : boxes_) texts.push_back(b.text);
    return texts;
}

void TScriptedInteraction::ClearRecords()
{
    // Only the records are cleared; queued answers stay pending.
    boxes_.clear();
    fileDialogs_.clear();
    colorDialogs_.clear();
    modalCount_ = 0;
}

template <class T>
bool TScriptedInteraction::TakeNext(T& out, const std::string& what)
{
    // Strict order: a box answer at the front fails a file dialog even if a file-dialog answer
    // sits behind it, and the mismatched entry stays queued, so it is reported again at
    // destruction.
    if (queue_.empty() || !std::holds_alternative<T>(queue_.front())) {
        ADD_FAILURE() << "unexpected " << what;
        return false;
    }
    out = std::get<T>(std::move(queue_.front()));
    queue_.pop_front();
    return true;
}

int TScriptedInteraction::MessageBox(const MessageBoxRequest& request)
{
    boxes_.push_back(request);
    BoxAnswer a;
    if (!TakeNext(a, "message box \"" + request.text + "\" [" + request.caption + "]"))
        return request.DefaultAnswer();
    // An empty textPart is found at 0 in any text, so AnswerBox without a text part matches every
    // box.
    EXPECT_NE(request.text.find(a.textPart), std::string::npos)
        << "box \"" << request.text << "\" does not contain \"" << a.textPart << "\"";
    return a.answer;
}

FileDialogAnswer TScriptedInteraction::FileDialog(const FileDialogRequest& request)
{
    fileDialogs_.push_back(request);
    FileDialogAnswer a;
    // An unexpected dialog comes back not accepted, with no files and the requested filter.
    if (!TakeNext(a, "file dialog \"" + request.title + "\"")) return {false, {}, request.filterIndex};
    if (a.filterIndex < 0) a.filterIndex = request.filterIndex;
    return a;
}

ColorDialogAnswer TScriptedInteraction::ColorDialog(const ColorDialogRequest& request)
{
    colorDialogs_.push_back(request);
    ColorDialogAnswer a;
    // An unexpected colour dialog comes back not accepted, with the colour and custom colours it
    // was opened with.
    if (!TakeNext(a, "colour dialog")) return {false, request.color, request.customColors};
    return a;
}

int TScriptedInteraction::ShowModal(TForm& form)
{
    ++modalCount_;
    std::function<void(TForm&)> work;
    // With no work queued the form counts as cancelled; otherwise the work runs on the form and
    // its ModalResult becomes the result.
    if (!TakeNext(work, "modal form " + form.Name())) return mrCancel;
    work(form);
    // mrNone after the work means the form would still be open.
    if (form.ModalResult() == mrNone) ADD_FAILURE() << "modal form " << form.Name() << " was left open";
    return form.ModalResult();
}

void TScriptedInteraction::RunMessageLoop()
{
    // Without OnMessageLoop the loop returns at once.
    if (loopWork_) loopWork_();
}

ScriptedInteractionScope::ScriptedInteractionScope() : interaction_(new TScriptedInteraction)
{
    // The application owns the object from here; interaction_ is a non-owning pointer for the
    // test's use.
    Application->SetInteraction(std::unique_ptr<TInteraction>(interaction_));
}

ScriptedInteractionScope::~ScriptedInteractionScope()
{
    Application->SetInteraction(nullptr);
}
