/*
 * Maps cursor values to Qt shapes through a small table, and drives the application-wide override
 * cursor from the screen's cursor.
 */
#include "vcl/qt/cursors.h"

#include <QApplication>

namespace vclqt {

namespace {

struct CursorMapping {
    TCursor cursor;
    Qt::CursorShape shape;
};

const CursorMapping kCursors[] = {
    {crArrow, Qt::ArrowCursor},       {crIBeam, Qt::IBeamCursor},
    {crHourGlass, Qt::WaitCursor},    {crHSplit, Qt::SplitHCursor},
    {crVSplit, Qt::SplitVCursor},     {crHandPoint, Qt::PointingHandCursor},
};

}  // namespace

Qt::CursorShape ToQtCursor(TCursor cursor)
{
    for (const CursorMapping& m : kCursors)
        if (m.cursor == cursor) return m.shape;
    // Any cursor not in the table, crDefault included, shows as the arrow.
    return Qt::ArrowCursor;
}

void FollowScreenCursor(TCursor cursor)
{
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // Every stacked override is removed first, so crDefault leaves each widget's own cursor
    // showing.
    if (cursor != crDefault) QApplication::setOverrideCursor(QCursor(ToQtCursor(cursor)));
}

}  // namespace vclqt
