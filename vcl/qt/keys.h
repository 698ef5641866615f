#pragma once
// Keys, modifiers and mouse buttons in the model's terms.
#include <QKeyEvent>
#include <QMouseEvent>
#include <string>

#include "vcl/controls.h"

namespace vclqt {

Word ToVirtualKey(int qtKey, const std::string& text);
// The character a key gives by the Windows keyboard rule: none with Alt, the
// control character with Ctrl and a letter (Ctrl+A gives 1).
std::string CharacterOf(const QKeyEvent& e);
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
TMouseButton ToMouseButton(Qt::MouseButton button);

}  // namespace vclqt
