/*
 * Pairs each command line with the words the Windows splitting rule should give.
 */
#pragma once
// Command lines and the words the Windows command-line rule makes of them.

#include <string>
#include <vector>

struct SplitCase {
    std::string line;
    std::vector<std::string> words;
};

// Backslashes are literal except before a quote: 2n of them give n backslashes and the quote
// toggles quoting, while 2n+1 give n backslashes and a literal quote. An unclosed quote runs to
// the end.
inline const std::vector<SplitCase> kSplitCases = {
    {"", {}},
    {"alpha beta", {"alpha", "beta"}},
    {"  alpha \t beta  ", {"alpha", "beta"}},
    {R"("my archive.j" *.txt)", {"my archive.j", "*.txt"}},
    {R"(pre"fix mid"post)", {"prefix midpost"}},
    {R"(a "" b)", {"a", "", "b"}},
    {R"("")", {""}},
    {R"(a\"b)", {R"(a"b)"}},
    {R"(a\\"b c")", {R"(a\b c)"}},
    {R"(a\\\"b)", {R"(a\"b)"}},
    {R"(back\slash\\ end\)", {R"(back\slash\\)", R"(end\)"}},
    {R"("say ""hi"" now")", {R"(say "hi" now)"}},
    {R"("open to the end)", {"open to the end"}},
    {R"(-m2  -hbr1  !"list file.lst")", {"-m2", "-hbr1", "!list file.lst"}},
};
