/*
 * Shows a page control as a QTabWidget whose tabs mirror the model's pages, while the sheets
 * themselves are separate widgets. RefreshTabs and ShowActiveTab copy captions and the active page
 * into the tab widget under syncing_, so the currentChanged signals they raise are not taken as
 * the person's choice. A real tab click goes through TabByPerson to the model's UserSelectPage.
 */
#include "vcl/qt/page_peers.h"

#include "vcl/qt/qt_text.h"

namespace vclqt {

PageControlPeer::PageControlPeer(TPageControl& pages, QWidget* host)
    : ControlPeer(pages, new QTabWidget(host), ClickSource::Mouse),
      pages_(pages),
      widget_(static_cast<QTabWidget*>(Widget()))
{
    QObject::connect(widget_, &QTabWidget::currentChanged, &Input(), Guarded([this](int i) { TabByPerson(i); }));
}

void PageControlPeer::Update(Prop what)
{
    if (what == Prop::Items) RefreshTabs();
    else if (what == Prop::ActivePage) ShowActiveTab();
}

// The tab widget's own pages stay empty: they only make the tabs.
void PageControlPeer::RefreshTabs()
{
    syncing_ = true;
    const int count = pages_.PageCount();
    // Surplus tabs go from the end with their placeholders freed later, missing ones are added at
    // the end, and then every caption is rewritten by index.
    while (widget_->count() > count) {
        QWidget* placeholder = widget_->widget(widget_->count() - 1);
        widget_->removeTab(widget_->count() - 1);
        placeholder->deleteLater();
    }
    while (widget_->count() < count) widget_->addTab(new QWidget, QString());
    for (int i = 0; i < count; ++i) widget_->setTabText(i, ToQString(pages_.Pages(i)->Caption()));
    syncing_ = false;
    // Removing or adding tabs can change the current tab, so the model's active page is shown
    // again.
    ShowActiveTab();
}

void PageControlPeer::ShowActiveTab()
{
    syncing_ = true;
    widget_->setCurrentIndex(pages_.ActivePageIndex());
    syncing_ = false;
}

void PageControlPeer::TabByPerson(int index)
{
    if (syncing_) return;
    ControlInput& input = Input();
    // A signal for the page already active is not passed on to the model.
    if (index != pages_.ActivePageIndex()) pages_.UserSelectPage(index);
    // If the control survived the model's handler, the tab row is set to the page the model ended
    // with.
    if (input.Control()) ShowActiveTab();
}

TabSheetPeer::TabSheetPeer(TTabSheet& sheet, QWidget* host)
    : ControlPeer(sheet, new QWidget(host), ClickSource::Mouse), sheet_(sheet)
{
}

void TabSheetPeer::Update(Prop what)
{
    if (what != Prop::Caption || !sheet_.PageControl()) return;
    // A sheet's caption change refreshes the tabs of its page control when that control has a
    // PageControlPeer.
    if (auto* pages = dynamic_cast<PageControlPeer*>(sheet_.PageControl()->Peer())) pages->RefreshTabs();
}

}  // namespace vclqt
