/*
 * Sets the two scroll-bar policies of a Qt scroll area from the model's scroll style, using a
 * lookup table.
 */
#include "vcl/qt/scroll_bars.h"

namespace vclqt {

namespace {

struct ScrollPolicy {
    TScrollStyle style;
    Qt::ScrollBarPolicy horizontal;
    Qt::ScrollBarPolicy vertical;
};

const ScrollPolicy kScrollPolicies[] = {
    {ssNone, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
    {ssHorizontal, Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff},
    {ssVertical, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded},
    {ssBoth, Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded},
};

}  // namespace

void ApplyScrollBars(QAbstractScrollArea& area, TScrollStyle style)
{
    // If a style is missing from the table, the area's policies stay as they were.
    for (const ScrollPolicy& p : kScrollPolicies) {
        if (p.style != style) continue;
        area.setHorizontalScrollBarPolicy(p.horizontal);
        area.setVerticalScrollBarPolicy(p.vertical);
    }
}

}  // namespace vclqt
