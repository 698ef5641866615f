/*
 * Converts caret positions between UTF-8 byte offsets and UTF-16 positions by re-encoding the text
 * prefix.
 */
#include "vcl/qt/qt_text.h"

#include <algorithm>

namespace vclqt {

int QtPosition(const std::string& text, int bytes)
{
    const int n = std::clamp(bytes, 0, static_cast<int>(text.size()));
    return static_cast<int>(QString::fromUtf8(text.data(), n).size());
}

int BytePosition(const QString& text, int position)
{
    return static_cast<int>(text.left(position).toUtf8().size());
}

}  // namespace vclqt
