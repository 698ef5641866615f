#pragma once
// Everything that waits for the person, done with Qt: message boxes, the file and
// colour dialogs, modal forms in a nested event loop, and the message loop.
#include <QStringList>

#include "vcl/interaction.h"

namespace vclqt {

class QtInteraction : public TInteraction {
public:
    int MessageBox(const MessageBoxRequest& request) override;
    FileDialogAnswer FileDialog(const FileDialogRequest& request) override;
    ColorDialogAnswer ColorDialog(const ColorDialogRequest& request) override;
    int ShowModal(TForm& form) override;
    void RunMessageLoop() override;
    void QuitMessageLoop() override;
    void ProcessMessages() override;
};

// "description|mask;mask|..." as the name filters of a file dialog.
QStringList NameFilters(const std::string& filter);

}  // namespace vclqt
