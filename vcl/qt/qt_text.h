#pragma once
// The model's texts are UTF-8 and count caret positions in bytes; Qt counts
// UTF-16 units.
#include <QString>
#include <string>

namespace vclqt {

inline QString ToQString(const std::string& s) { return QString::fromStdString(s); }
inline std::string FromQString(const QString& s) { return s.toStdString(); }

// The Qt position of the byte offset bytes into text.
int QtPosition(const std::string& text, int bytes);
// The byte offset of the Qt position into text.
int BytePosition(const QString& text, int position);

}  // namespace vclqt
