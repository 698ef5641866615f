/*
 * Shows a rich edit's lines in a read-only QPlainTextEdit. On Prop::Lines, Update rebuilds the
 * whole text by joining the lines with newlines. On Prop::Style, it applies word wrap and scroll
 * bars; it ignores every other property.
 */
#include "vcl/qt/richedit_peers.h"

#include "vcl/qt/qt_text.h"
#include "vcl/qt/scroll_bars.h"

namespace vclqt {

RichEditPeer::RichEditPeer(TRichEdit& edit, QWidget* host)
    : ControlPeer(edit, new QPlainTextEdit(host), ClickSource::Mouse, true),
      edit_(edit),
      widget_(static_cast<QPlainTextEdit*>(Widget()))
{
    // Mouse events land on the viewport rather than on the edit itself, so the input watcher
    // listens there.
    Input().Watch(*widget_->viewport());
    widget_->setReadOnly(true);
    widget_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void RichEditPeer::ShowLines()
{
    QStringList lines;
    for (int i = 0; i < edit_.Lines().Count(); ++i) lines << ToQString(edit_.Lines()[i]);
    widget_->setPlainText(lines.join('\n'));
}

void RichEditPeer::Update(Prop what)
{
    switch (what) {
    case Prop::Lines: ShowLines(); break;
    case Prop::Style:
        widget_->setLineWrapMode(edit_.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        ApplyScrollBars(*widget_, edit_.ScrollBars());
        break;
    default: break;
    }
}

}  // namespace vclqt
