/*
 * Mirrors a model edit in a line edit: Update sends the model's text, selection and caret to the
 * widget, and a selection or caret move in the widget goes back to the model through Select.
 * Positions are converted between the model's std::string and the widget's QString. The syncing_
 * flag stops each direction from echoing the other, since setting the widget's text or selection
 * raises the same signals a person's selection does.
 */
#include "vcl/qt/edit_peers.h"

#include "vcl/qt/qt_text.h"

namespace vclqt {

EditPeer::EditPeer(TEdit& edit, QWidget* host)
    : ControlPeer(edit, new QLineEdit(host), ClickSource::Mouse, true),
      edit_(edit),
      widget_(static_cast<QLineEdit*>(Widget()))
{
    // Text only changes through the model's key handling.
    widget_->setAcceptDrops(false);
    QObject::connect(widget_, &QLineEdit::selectionChanged, &Input(), Guarded([this] { SelectionByPerson(); }));
    QObject::connect(widget_, &QLineEdit::cursorPositionChanged, &Input(),
                     Guarded([this](int, int) { SelectionByPerson(); }));
}

void EditPeer::Update(Prop what)
{
    switch (what) {
    case Prop::Caption: ApplyText(); break;
    case Prop::Selection: ApplySelection(); break;
    case Prop::ReadOnly: widget_->setReadOnly(edit_.ReadOnly()); break;
    case Prop::Style:
        widget_->setEchoMode(edit_.PasswordChar() != '\0' ? QLineEdit::Password : QLineEdit::Normal);
        break;
    default: break;
    }
}

void EditPeer::ApplyText()
{
    if (syncing_) return;
    syncing_ = true;
    widget_->setText(ToQString(edit_.Text()));
    syncing_ = false;
    // Setting the text resets the widget's cursor and selection, so the model's selection is
    // applied again afterwards.
    ApplySelection();
}

// The caret is shown at the end of the selection where the model has it.
void EditPeer::ApplySelection()
{
    if (syncing_) return;
    syncing_ = true;
    const std::string& text = edit_.Text();
    const int start = edit_.SelStart();
    const int end = start + edit_.SelLength();
    const int caret = QtPosition(text, edit_.Caret());
    // The anchor is the end away from the caret: SelStart 2, SelLength 3 and caret 2 give anchor
    // 5, and setSelection(5, -3) selects backwards, leaving the cursor at 2.
    const int anchor = QtPosition(text, edit_.Caret() == start ? end : start);
    if (anchor != caret) widget_->setSelection(anchor, caret - anchor);
    else widget_->setCursorPosition(caret);
    syncing_ = false;
}

void EditPeer::SelectionByPerson()
{
    if (syncing_) return;
    syncing_ = true;
    const QString text = widget_->text();
    const int caret = widget_->cursorPosition();
    int anchor = caret;
    if (widget_->hasSelectedText())
        anchor = widget_->selectionStart() == caret ? widget_->selectionEnd() : widget_->selectionStart();
    edit_.Select(BytePosition(text, anchor), BytePosition(text, caret));
    syncing_ = false;
}

}  // namespace vclqt
