#include "vcl/qt/button_peers.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <functional>

#include "vcl/qt/qt_text.h"

namespace vclqt {

namespace {

// A check box or radio button whose click goes to the model instead of turning
// its own state.
template <class Base>
class ModelStateButton : public Base {
public:
    using Base::Base;
    std::function<void()> click;

protected:
    void nextCheckState() override
    {
        if (click) click();
    }
    // The whole control takes the click, not only its box and text.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

using ModelCheckBox = ModelStateButton<QCheckBox>;
using ModelRadioButton = ModelStateButton<QRadioButton>;

// Text on the left of the box when the caption is left-justified.
void ApplyAlignment(QWidget& w, TAlignment a)
{
    w.setLayoutDirection(a == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

struct KindGlyph {
    TBitBtnKind kind;
    QStyle::StandardPixmap pixmap;
};

const KindGlyph kKindGlyphs[] = {
    {bkOK, QStyle::SP_DialogOkButton},       {bkCancel, QStyle::SP_DialogCancelButton},
    {bkHelp, QStyle::SP_DialogHelpButton},   {bkYes, QStyle::SP_DialogYesButton},
    {bkNo, QStyle::SP_DialogNoButton},       {bkClose, QStyle::SP_DialogCloseButton},
    {bkAbort, QStyle::SP_DialogAbortButton}, {bkRetry, QStyle::SP_DialogRetryButton},
    {bkIgnore, QStyle::SP_DialogIgnoreButton}, {bkAll, QStyle::SP_DialogYesToAllButton},
};

QIcon GlyphOf(const TButton& button, const QWidget& widget)
{
    const auto* bit = dynamic_cast<const TBitBtn*>(&button);
    if (!bit) return {};
    for (const KindGlyph& g : kKindGlyphs)
        if (g.kind == bit->Kind()) return widget.style()->standardIcon(g.pixmap);
    return {};
}

}  // namespace

ButtonPeer::ButtonPeer(TButton& button, QWidget* host)
    : ControlPeer(button, new QPushButton(host), ClickSource::Widget),
      button_(button),
      widget_(static_cast<QAbstractButton*>(Widget()))
{
    QObject::connect(widget_, &QAbstractButton::clicked, &Input(), Guarded([this](bool) { button_.UserClick(); }));
}

void ButtonPeer::Update(Prop what)
{
    if (what != Prop::Caption && what != Prop::Style) return;
    widget_->setText(ToQString(button_.Caption()));
    widget_->setIcon(GlyphOf(button_, *widget_));
}

CheckBoxPeer::CheckBoxPeer(TCheckBox& box, QWidget* host)
    : ControlPeer(box, new ModelCheckBox(host), ClickSource::Widget),
      box_(box),
      widget_(static_cast<QAbstractButton*>(Widget()))
{
    widget_->setCheckable(true);
    static_cast<ModelCheckBox*>(widget_)->click = Guarded([this] { box_.UserClick(); });
}

void CheckBoxPeer::Update(Prop what)
{
    switch (what) {
    case Prop::Caption: widget_->setText(ToQString(box_.Caption())); break;
    case Prop::Checked: widget_->setChecked(box_.Checked()); break;
    case Prop::Style: ApplyAlignment(*widget_, box_.Alignment()); break;
    default: break;
    }
}

RadioButtonPeer::RadioButtonPeer(TRadioButton& button, QWidget* host)
    : ControlPeer(button, new ModelRadioButton(host), ClickSource::Widget),
      button_(button),
      widget_(static_cast<QAbstractButton*>(Widget()))
{
    // Which button of a group is on stays the model's decision.
    widget_->setAutoExclusive(false);
    widget_->setCheckable(true);
    static_cast<ModelRadioButton*>(widget_)->click = Guarded([this] { button_.UserClick(); });
}

void RadioButtonPeer::Update(Prop what)
{
    switch (what) {
    case Prop::Caption: widget_->setText(ToQString(button_.Caption())); break;
    case Prop::Checked: widget_->setChecked(button_.Checked()); break;
    default: break;
    }
}

}  // namespace vclqt
