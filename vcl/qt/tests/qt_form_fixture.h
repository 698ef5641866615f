#pragma once
// The fixture form shown as real widgets, and the reach from a control to its
// widget.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "fixture_form.h"
#include "vcl/comctrls.h"
#include "vcl/extctrls.h"
#include "vcl/qt/install.h"

class QtFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TFixtureForm>(nullptr);
        form->Show();
        QWidget* window = vclqt::WidgetOf(*form);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        form->log.clear();
    }

    template <class W>
    W* WidgetOf(const TComponent* c) const
    {
        return qobject_cast<W*>(vclqt::WidgetOf(*c));
    }

    // The name edit ("Ann") focused with the caret at its end, the log empty.
    QLineEdit* NameEditAtItsEnd()
    {
        auto* edit = WidgetOf<QLineEdit>(form->edName);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        form->log.clear();
        return edit;
    }

    // A header control of the given width in a panel with a single border, 24
    // high as the file grid's, at left and top of the sheet; the panel is the
    // header's parent.
    THeaderControl* HeaderInBorderedPanel(TWinControl* sheet, int left, int top, int width, int headerWidth)
    {
        auto* panel = new TPanel(form.get());
        panel->SetParent(sheet);
        panel->SetBevelOuter(bvNone);
        panel->SetBorderStyle(bsSingle);
        panel->SetBounds(left, top, width, 24);
        auto* header = new THeaderControl(form.get());
        header->SetParent(panel);
        header->SetAlign(alNone);
        header->SetBounds(0, 0, headerWidth, 20);
        return header;
    }

    std::unique_ptr<TFixtureForm> form;
};

// Runs f on the modal window once it is up, from inside its event loop.
inline void OnModal(std::function<void(QWidget&)> f)
{
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        timer->stop();
        timer->deleteLater();
        f(*modal);
    });
    timer->start();
}
