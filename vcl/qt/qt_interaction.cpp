#include "vcl/qt/qt_interaction.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QWindow>

#include "vcl/forms.h"
#include "vcl/qt/peer_factory.h"

namespace vclqt {

namespace {

// A modal form stays above the main window, as the window manager keeps a dialog
// above the window it belongs to.
void StayAboveMainForm(QWidget& window, const TForm& form)
{
    const TForm* main = Application->MainForm();
    QWidget* mainWindow = main && main != &form ? WidgetOf(*main) : nullptr;
    if (!mainWindow) return;
    window.winId();
    mainWindow->winId();
    window.windowHandle()->setTransientParent(mainWindow->windowHandle());
}

}  // namespace

// The nested loop ends once the form has a modal result or is no longer shown;
// it looks whenever Qt has handled every pending event, so a result that any of
// them set ends the loop before it waits again.
int QtInteraction::ShowModal(TForm& form)
{
    QWidget* window = WidgetOf(form);
    if (!window) return form.ModalResult();
    window->hide();
    window->setWindowModality(Qt::ApplicationModal);
    StayAboveMainForm(*window, form);
    window->show();
    // The form takes the keys at once, also where the window system leaves a new
    // window inactive.
    window->activateWindow();
    QEventLoop loop;
    const auto done = [&form] { return form.ModalResult() != mrNone || !form.Visible() || Application->Terminated(); };
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
        if (done()) loop.quit();
    });
    if (!done()) loop.exec();
    window->hide();
    window->setWindowModality(Qt::NonModal);
    // A modal form closed without a result was cancelled.
    if (form.ModalResult() == mrNone) form.SetModalResult(mrCancel);
    return form.ModalResult();
}

void QtInteraction::RunMessageLoop()
{
    QApplication::exec();
}

void QtInteraction::QuitMessageLoop()
{
    QApplication::quit();
}

void QtInteraction::ProcessMessages()
{
    QCoreApplication::processEvents();
}

}  // namespace vclqt
