#pragma once
// Mouse cursors of controls and of the screen object.
#include <QCursor>

#include "vcl/controls.h"

namespace vclqt {

Qt::CursorShape ToQtCursor(TCursor cursor);
// The screen's cursor (the hourglass of a long step) overrides every window's.
void FollowScreenCursor(TCursor cursor);

}  // namespace vclqt
