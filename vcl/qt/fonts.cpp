#include "vcl/qt/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <cmath>

#include "vcl/qt/qt_text.h"
#include "vcl/sysutils.h"

namespace vclqt {

namespace {

struct FamilyMapping {
    const char* formName;
    QFont::StyleHint hint;
    const char* family;  // nullptr: the system's own sans serif
    // The faces the forms were laid out in are narrower than the free faces that
    // stand in for them here; each is stretched to the width of the face it stands
    // for, so that texts keep to their places (a caption ends before the label
    // beside it starts).
    int stretch;
};

constexpr int kTimesStretch = 70;

const FamilyMapping kFamilies[] = {
    {"MS Sans Serif", QFont::SansSerif, nullptr, QFont::SemiCondensed},
    {"Arial", QFont::SansSerif, "Sans Serif", QFont::SemiCondensed},
    {"Times New Roman", QFont::Serif, "Serif", kTimesStretch},
    {"Courier New", QFont::TypeWriter, "Monospace", QFont::Unstretched},
    {"Symbol", QFont::Serif, "Serif", QFont::Unstretched},
};

// What the Symbol font draws at A..Z and a..z.
const char16_t kSymbolUpper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
const char16_t kSymbolLower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";

bool IsSymbolFont(const TFont& font)
{
    return SameText(font.Name(), "Symbol");
}

void SetFamily(QFont& qfont, const std::string& name)
{
    for (const FamilyMapping& m : kFamilies) {
        if (!SameText(name, m.formName)) continue;
        qfont.setFamily(m.family ? QString(m.family) : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        qfont.setStyleHint(m.hint);
        qfont.setStretch(m.stretch);
        return;
    }
    qfont.setFamily(ToQString(name));
}

// A positive height is the cell height, which includes the internal leading.
int PixelSize(const QFont& qfont, int height)
{
    if (height <= 0) return std::max(1, -height);
    QFont probe = qfont;
    probe.setPixelSize(height);
    const int cell = QFontMetrics(probe).height();
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * height / cell)));
}

}  // namespace

QFont ToQFont(const TFont& font)
{
    QFont qfont;
    SetFamily(qfont, font.Name());
    qfont.setPixelSize(PixelSize(qfont, font.Height()));
    const TFontStyles& style = font.Style();
    qfont.setBold(style.count(fsBold) != 0);
    qfont.setItalic(style.count(fsItalic) != 0);
    qfont.setUnderline(style.count(fsUnderline) != 0);
    qfont.setStrikeOut(style.count(fsStrikeOut) != 0);
    return qfont;
}

QString DisplayText(const TFont& font, const std::string& text)
{
    QString shown = ToQString(text);
    if (!IsSymbolFont(font)) return shown;
    for (QChar& c : shown) {
        const char16_t u = c.unicode();
        if (u >= 'A' && u <= 'Z') c = QChar(kSymbolUpper[u - 'A']);
        else if (u >= 'a' && u <= 'z') c = QChar(kSymbolLower[u - 'a']);
    }
    return shown;
}

TSize MeasureText(const TFont& font, const std::string& text)
{
    const QFontMetrics metrics(ToQFont(font));
    return {metrics.horizontalAdvance(DisplayText(font, text)), metrics.height()};
}

}  // namespace vclqt
