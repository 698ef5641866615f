/*
 * Shows the drive box's model items in a combo box: each caption change rebuilds the whole list
 * from the model's items, then selects the model's text.
 */
#include "vcl/qt/drive_box_peers.h"

#include "vcl/qt/qt_text.h"

namespace vclqt {

DriveBoxPeer::DriveBoxPeer(TDriveComboBox& box, QWidget* host)
    : ControlPeer(box, new QComboBox(host), ClickSource::Mouse), box_(box), widget_(static_cast<QComboBox*>(Widget()))
{
}

void DriveBoxPeer::Update(Prop what)
{
    if (what != Prop::Caption) return;
    widget_->clear();
    for (int i = 0; i < box_.Items().Count(); ++i) widget_->addItem(ToQString(box_.Items()[i]));
    widget_->setCurrentText(ToQString(box_.Text()));
}

}  // namespace vclqt
