#pragma once
// Peers are made when a form shows: the form's window, one widget per control in
// the control tree, the pop-up menus, and the tab order of the model.
#include <QWidget>

#include "vcl/forms.h"

namespace vclqt {

void RealiseForm(TForm& form);
// Makes the peers of the container's children that have none yet.
void RealiseChildren(TWinControl& container);
// The widget that shows a control, once its form has shown.
QWidget* WidgetOf(const TComponent& component);

}  // namespace vclqt
