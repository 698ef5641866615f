/*
 * Shows a TLabel in a plain-text QLabel, taking text, alignment and word wrap from the model again
 * on a caption, font or style change, with mnemonic ampersands removed.
 */
#include "vcl/qt/label_peers.h"

#include "vcl/qt/fonts.h"

namespace vclqt {

namespace {

Qt::Alignment ToQtAlignment(TAlignment a)
{
    switch (a) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignTop;
    case taCenter: return Qt::AlignHCenter | Qt::AlignTop;
    // Any other alignment shows left; every case keeps the text at the top.
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

}  // namespace

QString WithoutMnemonics(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An '&' skips to the next character and keeps it: "A&&B" shows "A&B", "&File" shows
        // "File", and a trailing '&' stays because nothing follows it.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

LabelPeer::LabelPeer(TLabel& label, QWidget* host)
    : ControlPeer(label, new QLabel(host), ClickSource::Mouse), label_(label), widget_(static_cast<QLabel*>(Widget()))
{
    // Plain text keeps a caption from being read as rich-text markup.
    widget_->setTextFormat(Qt::PlainText);
}

void LabelPeer::Update(Prop what)
{
    switch (what) {
    case Prop::Caption:
    case Prop::Font: ApplyText(); break;
    case Prop::Style:
        ApplyText();
        ApplyColor();
        break;
    default: break;
    }
}

void LabelPeer::ApplyText()
{
    widget_->setText(WithoutMnemonics(DisplayText(label_.Font(), label_.Caption())));
    widget_->setAlignment(ToQtAlignment(label_.Alignment()));
    widget_->setWordWrap(label_.WordWrap());
}

}  // namespace vclqt
