#pragma once
// The run time's date and time formats as display formats of Qt's editors.
#include <QString>
#include <string>

namespace vclqt {

// A format in FormatDateTime notation ("m/d/yyyy") as the Qt display format that
// shows the same text ("M/d/yyyy"); quoted text and other letters stay literal.
QString ToQtDisplayFormat(const std::string& format);

}  // namespace vclqt
