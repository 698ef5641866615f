#pragma once
// The peer of a control: one Qt widget that shows the model's state, and the
// route by which what the person does on it becomes the model's user actions.
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include "vcl/controls.h"
#include "vcl/qt/liveness.h"

namespace vclqt {

// Whether the widget reports clicks itself (buttons) or a left press and release
// on it is the control's click.
enum class ClickSource { Mouse, Widget };

// Watches the widget's mouse, key, focus and context-menu events for the control.
class ControlInput : public Liveness {
public:
    ControlInput(TControl& control, QWidget& widget, ClickSource clicks, bool ownsKeys);
    TControl* Control() const { return Alive() ? control_ : nullptr; }
    // Also watches a part of the widget that receives input itself (a viewport).
    void Watch(QWidget& part);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MousePress(QWidget& source, QMouseEvent& e);
    bool MouseRelease(QWidget& source, QMouseEvent& e);
    bool MouseDouble(QWidget& source, QMouseEvent& e);
    bool KeyPress(QKeyEvent& e);
    bool KeyRelease(QKeyEvent& e);
    bool ContextMenu(QEvent& e);
    void FocusIn();
    QPoint ModelPoint(QWidget& source, QMouseEvent& e) const;

    TControl* control_;
    QPointer<QWidget> widget_;
    ClickSource clicks_;
    bool ownsKeys_;
    bool afterDouble_ = false;
};

class ControlPeer : public TPeer {
public:
    ~ControlPeer() override;
    void Changed(Prop what) final;
    QWidget* Widget() const { return widget_; }
    // Where the widgets of the control's children go.
    virtual QWidget* ChildHost() const { return widget_; }
    // Shows every property once, right after the peer is made.
    void SyncAll();

protected:
    ControlPeer(TControl& control, QWidget* widget, ClickSource clicks, bool ownsKeys = false);
    ControlInput& Input() const { return *input_; }
    // f, called only while the control lives.
    template <class F>
    auto Guarded(F f) const
    {
        return input_->Guard(f);
    }

    // The family's own properties.
    virtual void Update(Prop) {}
    virtual void ApplyBounds();
    virtual void ApplyVisible();
    // Whether the widget takes the focus at all (by click, or by Tab when TabStop).
    virtual bool TakesFocus() const { return false; }
    virtual QPalette::ColorRole BackgroundRole() const { return QPalette::Window; }
    virtual bool FillsBackground() const { return true; }
    void ApplyColor();

private:
    void ApplyFont();
    void ApplyHint();
    void ApplyCursor();

    TControl& control_;
    QPointer<QWidget> widget_;
    ControlInput* input_;
};

// The peer of a component, if it is a control's.
ControlPeer* PeerOf(const TComponent& component);

}  // namespace vclqt
