#pragma once
// Which scroll bars a scrolling control shows.
#include <QAbstractScrollArea>

#include "vcl/comctrls.h"

namespace vclqt {

void ApplyScrollBars(QAbstractScrollArea& area, TScrollStyle style);

}  // namespace vclqt
