#pragma once
// A password typed into the Advanced page reaches JAR32 on its command line and
// nowhere else: not in a file, and not readable on the screen.
#include <string>

// The password between double quotes, written so that JAR32's run time reads it
// back whole whatever it holds (platform::SplitCommandLine gives the rules): a
// double quote in it is written twice and a run of backslashes that comes to
// stand before a quote is doubled. Writing the quote twice, and not as \", keeps
// the quotes of the switch text paired, so every search that skips quoted values
// skips the whole password.
std::string QuotedPassword(const std::string& password);

// The switch text with each typed password, old and new, in its Prompt form, so
// that a stored set makes JAR32 ask for it: -g"secret" becomes -g?.
std::string PasswordsPrompted(const std::string& switches);

// The switch text with each character of each typed password shown as "*", as
// the password edits show it.
std::string PasswordsMasked(const std::string& switches);
