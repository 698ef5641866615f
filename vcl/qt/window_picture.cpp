/*
 * Writes a PNG picture of a form's live window after first running pending events, so the grab
 * shows what is painted now.
 */
#include "vcl/qt/window_picture.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

#include "vcl/qt/peer_factory.h"
#include "vcl/qt/qt_text.h"
#include "vcl/sysutils_exceptions.h"

namespace vclqt {

void SaveWindowPicture(const TForm& form, const std::filesystem::path& path)
{
    QCoreApplication::processEvents();
    QWidget* window = WidgetOf(form);
    if (!window || !window->grab().save(ToQString(path.string()), "PNG"))
        throw EInOutError("Cannot write " + path.string());
}

}  // namespace vclqt
