#pragma once
// A switch set as a JAR configuration file gives it, written by hand or by Quib,
// read into the form the encoder writes, so that the panels show what JAR32 would
// read and a set read back compares equal with the same set shown.
#include <string>

// Each word is read as JAR32 reads it by the Windows command-line rule. A word that
// starts with the prefix of a switch taking a value (the prefix in any case) is
// that switch: the rest of the word is its value, kept as written and put between
// quotes, so a -g inside -o/tmp/my-gallery is part of the folder's name, never a
// password. The Strip word NUL, unquoted, stays the word NUL. Every other word is
// a switch or text no panel reads, lower-cased outside its quoted parts. Every item
// ends in one blank.
std::string ReadSwitchSet(const std::string& written);
