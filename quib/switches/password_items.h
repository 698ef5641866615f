#pragma once
// A password typed into the Advanced page reaches JAR32 on its command line and
// nowhere else: not in a file, and not readable on the screen. A password item is
// each occurrence of a password prefix outside quotes that is not one of its
// panel's other choices, quoted or not, as the switch decoder takes it. The texts
// given are the encoder's and the configuration reader's, in which every value of
// another switch stands in quotes, so a prefix inside a folder name such as
// my-games is never taken for one.
#include <string>

// The switch text with each password item, old and new, in its Prompt form, so
// that a stored set makes JAR32 ask for it: -g"secret" and -gsecret become -g?.
std::string PasswordsPrompted(const std::string& switches);

// The switch text with each password item shown as its prefix and, in quotes, a
// "*" for each character of the password, as the password edits show it.
std::string PasswordsMasked(const std::string& switches);
