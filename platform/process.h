#pragma once
// Starting outside programs: waited for, detached, or through the command interpreter.
//
// A start follows the Windows command-line rule: it joins the items of the argument
// list with one blank each, adding no quotes, and splits that line again into the
// child's argv (SplitCommandLine gives the rules). So the masks of one item become
// separate words and a quoted name with blanks stays one, as callers' lines expect.

#include <string>
#include <utility>
#include <vector>

namespace platform {

// code: the exit code, or -1 when the program could not be started.
// error: 0 after a start; after a failed start the errno (ENOENT, ENOMEM, EINVAL,
// E2BIG, ENOEXEC or another).
// A child ended by a signal reports 128 + the signal number, as shells do.
// A file that exists but cannot be run (no execute permission, no known format)
// reports ENOEXEC, the one error a Windows start gives for any file it cannot run.
struct StartResult {
    int code;
    int error;
};

// Starts args[0] (trailing blanks ignored, as a Windows file name never ends in a
// blank; a name in double quotes read without them; searched on the PATH
// when it holds no "/") with the words of the re-split command line as argv, and
// waits for it to end. A program name with a blank stays one word, argv[0].
// An empty list gives -1 with EINVAL.
StartResult StartWait(const std::vector<std::string>& args);

// The same start without waiting: code 0 when the program runs. The child is not
// ours to reap, so it never stays behind as a zombie.
StartResult StartDetached(const std::vector<std::string>& args);

// Runs the command interpreter, COMSPEC (name matched without regard to case) or else
// CMD.EXE searched on the PATH, as {interpreter, "/C", line}: the line reaches it as
// one argument, unsplit. Waits and gives the interpreter's exit status.
StartResult RunCommandLine(const std::string& line);

// Splits a command line into words by the Windows command-line rule, as JAR32
// and the other console programs read theirs:
// - blanks and tabs separate words; a pair of double quotes groups them and is removed;
// - 2n backslashes before a double quote give n backslashes, and the quote opens or
//   closes a quoted part; 2n+1 give n backslashes and a literal double quote;
// - backslashes anywhere else stand for themselves;
// - inside a quoted part, "" gives one literal double quote and the part goes on;
// - a quoted part left open runs to the end of the line;
// - "" on its own is an empty word.
std::vector<std::string> SplitCommandLine(const std::string& line);

// One word of a command line, read by the rules of SplitCommandLine from a position:
// its text, where it starts and where it ends (just after it), and the stretches
// [first, second) of the line that it reads outside quoted parts (the quotes that
// open and close a part lie in none). At a blank or the end of the line the word is
// empty and ends where it starts.
struct CommandLineWord {
    std::string text;
    std::size_t start;
    std::size_t end;
    std::vector<std::pair<std::size_t, std::size_t>> unquoted;
};
CommandLineWord ReadCommandLineWord(const std::string& line, std::size_t from);

// Every word of a command line, first to last: the words of SplitCommandLine with
// where each stands.
std::vector<CommandLineWord> CommandLineWords(const std::string& line);

// The items joined with one blank each, no quotes added.
std::string JoinArguments(const std::vector<std::string>& args);

// The text as one word of a command line, between double quotes, so that
// SplitCommandLine reads it back whole whatever it holds: a double quote in it is
// written twice and a run of backslashes that comes to stand before a quote is
// doubled. A quote written twice, and not as \", keeps the line's quotes paired, so
// the command interpreter, which pairs them without regard to backslashes, also
// finds every character of the word inside quotes. A text without a double quote or
// a trailing backslash stands as it is between the quotes.
std::string QuotedWord(const std::string& text);

// The text as it is when both the split and the command interpreter read it as one
// word of plain text (no blank, tab, double quote, none of the interpreter's word
// ends , ; = and none of its command characters & | < > ^); else QuotedWord.
std::string WordOnLine(const std::string& text);

// A name holding "/" is returned as it is when it exists, else empty. Any other
// name: the first PATH folder holding an executable regular file of that name (an
// empty PATH entry is the current folder), the folder and the name joined with "/";
// empty when none does or PATH is unset.
std::string FindOnPath(const std::string& name);

}  // namespace platform
