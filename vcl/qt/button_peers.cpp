#include "vcl/qt/button_peers.h"

#include <QCheckBox>
#include <QPainter>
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

// The desktop's picture for each kind. It has none of its own for Abort, Retry,
// Ignore and All: those take the nearest picture it has, All the OK mark twice.
struct KindGlyph {
    TBitBtnKind kind;
    QStyle::StandardPixmap pixmap;
    bool twice;
};

const KindGlyph kKindGlyphs[] = {
    {bkOK, QStyle::SP_DialogOkButton, false},         {bkCancel, QStyle::SP_DialogCancelButton, false},
    {bkHelp, QStyle::SP_DialogHelpButton, false},     {bkYes, QStyle::SP_DialogYesButton, false},
    {bkNo, QStyle::SP_DialogNoButton, false},         {bkClose, QStyle::SP_DialogCloseButton, false},
    {bkAbort, QStyle::SP_BrowserStop, false},         {bkRetry, QStyle::SP_BrowserReload, false},
    {bkIgnore, QStyle::SP_MediaSkipForward, false},   {bkAll, QStyle::SP_DialogOkButton, true},
};

constexpr int kGlyphSize = 16;
constexpr int kHalfGlyphOffset = 5;

// Two smaller copies, the second lower and to the right.
QIcon Doubled(const QIcon& icon)
{
    QPixmap pixmap(kGlyphSize, kGlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QPixmap copy = icon.pixmap(kGlyphSize - kHalfGlyphOffset);
    painter.drawPixmap(0, 0, copy);
    painter.drawPixmap(kHalfGlyphOffset, kHalfGlyphOffset, copy);
    return QIcon(pixmap);
}

QIcon GlyphOf(const TButton& button, const QWidget& widget)
{
    const auto* bit = dynamic_cast<const TBitBtn*>(&button);
    if (!bit) return {};
    for (const KindGlyph& g : kKindGlyphs) {
        if (g.kind != bit->Kind()) continue;
        const QIcon icon = widget.style()->standardIcon(g.pixmap);
        return g.twice ? Doubled(icon) : icon;
    }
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
