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
    ApplySelection();
}

void EditPeer::ApplySelection()
{
    if (syncing_) return;
    syncing_ = true;
    const std::string& text = edit_.Text();
    const int start = QtPosition(text, edit_.SelStart());
    const int end = QtPosition(text, edit_.SelStart() + edit_.SelLength());
    if (end > start) widget_->setSelection(start, end - start);
    else widget_->setCursorPosition(start);
    syncing_ = false;
}

void EditPeer::SelectionByPerson()
{
    if (syncing_) return;
    syncing_ = true;
    const QString text = widget_->text();
    const bool selected = widget_->hasSelectedText();
    const int start = selected ? widget_->selectionStart() : widget_->cursorPosition();
    const int length = selected ? static_cast<int>(widget_->selectedText().size()) : 0;
    const int byteStart = BytePosition(text, start);
    edit_.SetSelStart(byteStart);
    edit_.SetSelLength(BytePosition(text, start + length) - byteStart);
    syncing_ = false;
}

}  // namespace vclqt
