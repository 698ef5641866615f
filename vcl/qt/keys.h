#pragma once
// Keys, modifiers and mouse buttons in the model's terms.
#include <QKeyEvent>
#include <QMouseEvent>
#include <string>

#include "vcl/controls.h"

namespace vclqt {

Word ToVirtualKey(int qtKey, const std::string& text);
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
TMouseButton ToMouseButton(Qt::MouseButton button);

}  // namespace vclqt
