#pragma once
// The test double of everything that waits for the person: it records each box
// and dialog and answers from a queue that the test fills. A box or dialog that
// nothing was queued for fails the test with its text; so do answers left over.
#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "vcl/forms.h"
#include "vcl/interaction.h"

class TScriptedInteraction : public TInteraction {
public:
    ~TScriptedInteraction() override;

    // Answers the next message box; the box's text must contain textPart.
    void AnswerBox(int answer, std::string textPart = "");
    void AnswerFileDialog(FileDialogAnswer answer);
    // Accepts the next open or save dialog with one file.
    void AcceptFile(const std::string& path);
    void CancelFileDialog();
    void AnswerColorDialog(ColorDialogAnswer answer);
    // Works the controls of the next modal form; must set its ModalResult.
    void WorkModal(std::function<void(TForm&)> work);
    // What the message loop does before it returns (e.g. close the main form).
    void OnMessageLoop(std::function<void()> work) { loopWork_ = std::move(work); }

    const std::vector<MessageBoxRequest>& Boxes() const { return boxes_; }
    const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
    const std::vector<ColorDialogRequest>& ColorDialogs() const { return colorDialogs_; }
    int ModalCount() const { return modalCount_; }
    // Texts of every box shown, for assertions that read like the screen.
    std::vector<std::string> BoxTexts() const;
    void ClearRecords();

    int MessageBox(const MessageBoxRequest& request) override;
    FileDialogAnswer FileDialog(const FileDialogRequest& request) override;
    ColorDialogAnswer ColorDialog(const ColorDialogRequest& request) override;
    int ShowModal(TForm& form) override;
    void RunMessageLoop() override;

private:
    struct BoxAnswer {
        int answer;
        std::string textPart;
    };
    using Answer = std::variant<BoxAnswer, FileDialogAnswer, ColorDialogAnswer, std::function<void(TForm&)>>;
    template <class T>
    bool TakeNext(T& out, const std::string& what);

    std::deque<Answer> queue_;
    std::vector<MessageBoxRequest> boxes_;
    std::vector<FileDialogRequest> fileDialogs_;
    std::vector<ColorDialogRequest> colorDialogs_;
    int modalCount_ = 0;
    std::function<void()> loopWork_;
};

// Installs a scripted interaction on the application for the lifetime of the
// scope and puts the headless one back afterwards.
class ScriptedInteractionScope {
public:
    ScriptedInteractionScope();
    ~ScriptedInteractionScope();
    ScriptedInteractionScope(const ScriptedInteractionScope&) = delete;
    ScriptedInteractionScope& operator=(const ScriptedInteractionScope&) = delete;
    TScriptedInteraction& operator*() const { return *interaction_; }
    TScriptedInteraction* operator->() const { return interaction_; }

private:
    TScriptedInteraction* interaction_;
};
