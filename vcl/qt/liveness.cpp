/*
 * Marks the guard dead at once and frees it later.
 */
#include "vcl/qt/liveness.h"

namespace vclqt {

void Liveness::Retire()
{
    alive_ = false;
    deleteLater();
}

}  // namespace vclqt
