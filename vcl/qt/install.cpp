#include "vcl/qt/install.h"

#include <QClipboard>
#include <QScreen>

#include "vcl/clipbrd.h"
#include "vcl/forms.h"
#include "vcl/qt/colors.h"
#include "vcl/qt/cursors.h"
#include "vcl/qt/fonts.h"
#include "vcl/qt/qt_interaction.h"
#include "vcl/qt/qt_text.h"
#include "vcl/sysutils_convert.h"

namespace vclqt {

void Install(QApplication& app)
{
    // Only the model ends the program: closing its main form terminates it.
    app.setQuitOnLastWindowClosed(false);
    // The application has set the C library's locale from the environment.
    ReadLocaleSeparators();
    UsePlatformDisabledText(app);
    Application->SetInteraction(std::make_unique<QtInteraction>());
    SetTextMeasurer(MeasureText);
    SetClipboardStore({[] { return FromQString(QGuiApplication::clipboard()->text()); },
                       [](const std::string& text) { QGuiApplication::clipboard()->setText(ToQString(text)); }});
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        Screen->SetSize(screen->size().width(), screen->size().height());
    Screen->OnCursorChange = FollowScreenCursor;
    vcl::OnFormShowing = [](TForm& form) {
        if (!form.Peer()) RealiseForm(form);
    };
}

}  // namespace vclqt
