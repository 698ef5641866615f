#pragma once
// A password typed into the Advanced page reaches JAR32 on its command line and
// nowhere else: not in a file, and not readable on the screen.
#include <string>

// The switch text with each typed password, old and new, in its Prompt form, so
// that a stored set makes JAR32 ask for it: -g"secret" becomes -g?.
std::string PasswordsPrompted(const std::string& switches);

// The switch text with each character of each typed password shown as "*", as
// the password edits show it.
std::string PasswordsMasked(const std::string& switches);
