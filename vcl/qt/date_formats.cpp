/*
 * Turns a format string of FormatDateTime's letters into a Qt display format in one pass. Each run
 * of one specifier letter becomes the short or long Qt specifier, quoted text and other letters
 * become Qt literals, and one flag remembers whether the last run was an hour, so that a following
 * m means minutes.
 */
#include "vcl/qt/date_formats.h"

#include <algorithm>
#include <cctype>

namespace vclqt {

namespace {

// A run of one letter gives the short or, from longRun letters on, the long Qt
// specifier, and takes at most longWidth letters (longRun - 1 when short), as
// FormatDateTime reads it.
struct SpecifierMapping {
    char letter;
    const char* shortForm;
    const char* longForm;
    std::size_t longRun;
    std::size_t longWidth;
};

const SpecifierMapping kSpecifiers[] = {
    {'y', "yy", "yyyy", 3, 4}, {'m', "M", "MM", 2, 2}, {'d', "d", "dd", 2, 2}, {'h', "h", "hh", 2, 2},
    {'n', "m", "mm", 2, 2},    {'s', "s", "ss", 2, 2}, {'z', "z", "zzz", 3, 3},
};

// "m" right after an hour is the minute.
const SpecifierMapping& MinuteMapping()
{
    return kSpecifiers[4];
}

const SpecifierMapping* FindMapping(char c)
{
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const SpecifierMapping& m : kSpecifiers)
        if (m.letter == lower) return &m;
    return nullptr;
}

std::size_t RunLength(const std::string& format, std::size_t pos)
{
    std::size_t end = pos;
    while (end < format.size() && std::tolower(static_cast<unsigned char>(format[end])) ==
                                      std::tolower(static_cast<unsigned char>(format[pos])))
        ++end;
    return end - pos;
}

QString Literal(const std::string& text)
{
    if (text.empty()) return {};
    QString quoted = QString::fromStdString(text);
    // A quote inside literal text is doubled, as Qt's format reads it.
    quoted.replace('\'', "''");
    return '\'' + quoted + '\'';
}

}  // namespace

QString ToQtDisplayFormat(const std::string& format)
{
    QString out;
    bool afterHour = false;
    for (std::size_t pos = 0; pos < format.size();) {
        const char c = format[pos];
        const SpecifierMapping* spec = FindMapping(c);
        if (c == '\'' || c == '"') {
            // An unclosed quote runs to the end of the format.
            const std::size_t close = std::min(format.find(c, pos + 1), format.size());
            out += Literal(format.substr(pos + 1, close - pos - 1));
            pos = close + 1;
        } else if (spec) {
            // The flag outlives punctuation and quoted text, so in "hh:mm" the m run still maps to
            // Qt's minute "mm".
            const SpecifierMapping& m = (spec->letter == 'm' && afterHour) ? MinuteMapping() : *spec;
            const std::size_t run = RunLength(format, pos);
            const bool isLong = run >= m.longRun;
            out += isLong ? m.longForm : m.shortForm;
            // A long run takes at most longWidth letters and the rest starts a new run: "mmm"
            // gives "MM" for two letters, then "M" for the third.
            pos += std::min(run, isLong ? m.longWidth : m.longRun - 1);
            afterHour = spec->letter == 'h';
        } else {
            out += std::isalpha(static_cast<unsigned char>(c)) ? Literal(std::string(1, c)) : QString(QChar(c));
            ++pos;
        }
    }
    return out;
}

}  // namespace vclqt
