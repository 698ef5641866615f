#pragma once
// A name as one word of a JAR32 command line.
#include "platform/process.h"

// JAR32 splits its command line by the original platform's run-time rules, and a
// visible run hands the line to the command interpreter first. The name goes
// between double quotes in the form that both read whole, so that no character of
// it ends the word early or adds a command; a name without quotes or a trailing
// backslash reads as it is.
using platform::QuotedWord;
