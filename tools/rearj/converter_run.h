#pragma once
// Runs the real converter with an exact argument vector (no shell, no re-splitting)
// and the configuration of the folder given, with a fresh work folder when the
// command line names none.
#include <string>
#include <vector>

namespace rearj {

inline constexpr const char* kConverter = "/usr/bin/rearj";

// The converter reads its configuration only from $HOME/.rearj.cfg (else
// /etc/rearj.cfg) and refuses CR LF there, so the run gets a home folder of its own
// holding "ReArj.CFG" of configFolder with the CRs removed (an empty file when
// there is none, or it is no regular file) and its formats under other spellings
// too, so that an archive's extension finds its format in any letter case. Returns the converter's exit code,
// 128 + signal when it crashed, or 1 when it cannot be started, its configuration
// not written whole included.
int RunConverter(const std::vector<std::string>& arguments, const std::string& configFolder);

}  // namespace rearj
