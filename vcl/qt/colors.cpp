/*
 * Converts between TColor and QColor: plain colours by their red, green and blue parts, system
 * colours through a role of the application's palette. The disabled-text colour of the application
 * palette is set with the same conversion.
 */
#include "vcl/qt/colors.h"

#include <QApplication>
#include <QPalette>

namespace vclqt {

namespace {

struct SystemColor {
    TColor color;
    QPalette::ColorRole role;
};

const SystemColor kSystemColors[] = {
    {clBtnFace, QPalette::Window},        {clBtnText, QPalette::ButtonText},
    {clWindow, QPalette::Base},           {clWindowText, QPalette::Text},
    {clHighlight, QPalette::Highlight},   {clHighlightText, QPalette::HighlightedText},
};

}  // namespace

QColor ToQColor(TColor color)
{
    if (!IsSystemColor(color)) return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
    const QPalette palette = QApplication::palette();
    for (const SystemColor& s : kSystemColors)
        if (s.color == color) return palette.color(s.role);
    // A system colour without an entry in the table falls back to the window colour.
    return palette.color(QPalette::Window);
}

TColor FromQColor(const QColor& color)
{
    // Alpha is dropped, and a system colour comes back as a plain one: ToQColor(clBtnFace) then
    // FromQColor gives the palette's RGB, not clBtnFace.
    return RGB(color.red(), color.green(), color.blue());
}

void UsePlatformDisabledText(QApplication& app)
{
    QPalette palette = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, ToQColor(clGray));
    app.setPalette(palette);
}

}  // namespace vclqt
