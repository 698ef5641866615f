#include "vcl/qt/install.h"

#include <QScreen>

#include "vcl/forms.h"
#include "vcl/qt/cursors.h"
#include "vcl/qt/fonts.h"
#include "vcl/qt/qt_interaction.h"

namespace vclqt {

void Install(QApplication& app)
{
    // Only the model ends the program: closing its main form terminates it.
    app.setQuitOnLastWindowClosed(false);
    Application->SetInteraction(std::make_unique<QtInteraction>());
    SetTextMeasurer(MeasureText);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        Screen->SetSize(screen->size().width(), screen->size().height());
    Screen->OnCursorChange = FollowScreenCursor;
    vcl::OnFormShowing = [](TForm& form) {
        if (!form.Peer()) RealiseForm(form);
    };
}

}  // namespace vclqt
