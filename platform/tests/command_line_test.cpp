#include "platform/process.h"
#include "split_cases.h"

#include <gtest/gtest.h>

TEST(SplitCommandLine, SplitsByTheWindowsCommandLineRule) {
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(platform::SplitCommandLine(c.line), c.words);
    }
}

// Reading word after word gives the words of the split, and each word ends where
// a blank or the line does.
TEST(ReadCommandLineWord, ReadsTheWordsOfTheSplitWithWhereEachEnds) {
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> words;
        for (std::size_t at = c.line.find_first_not_of(" \t"); at != std::string::npos;
             at = c.line.find_first_not_of(" \t", at)) {
            const platform::CommandLineWord word = platform::ReadCommandLineWord(c.line, at);
            ASSERT_GT(word.end, at);
            ASSERT_TRUE(word.end == c.line.size() || c.line[word.end] == ' ' || c.line[word.end] == '\t');
            words.push_back(word.text);
            at = word.end;
        }
        EXPECT_EQ(words, c.words);
    }
}

TEST(ReadCommandLineWord, StopsAtTheBlankAfterAQuotedPart) {
    const std::string line = R"(-r -g"a b""c\\" -y)";
    const platform::CommandLineWord word = platform::ReadCommandLineWord(line, 3);
    EXPECT_EQ(word.text, R"(-ga b"c\)");
    EXPECT_EQ(line.substr(word.end), " -y");
}

TEST(CommandLineWords, GiveTheWordsOfTheSplitWhereTheyStand) {
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> words;
        for (const platform::CommandLineWord& word : platform::CommandLineWords(c.line)) {
            const platform::CommandLineWord again = platform::ReadCommandLineWord(c.line, word.start);
            EXPECT_EQ(again.text, word.text);
            EXPECT_EQ(again.end, word.end);
            words.push_back(word.text);
        }
        EXPECT_EQ(words, c.words);
    }
}

// The stretches outside quoted parts: a quote that opens or closes a part lies in
// none, a quote made literal by a backslash or written twice inside a part does not
// end one, and a part left open takes the rest of the line.
TEST(CommandLineWords, MarkWhatStandsOutsideQuotedParts) {
    using Stretches = std::vector<std::pair<std::size_t, std::size_t>>;
    const struct {
        std::string line;
        std::vector<Stretches> words;
    } cases[] = {
        {"-r -o/tmp/my-gallery", {{{0, 2}}, {{3, 20}}}},
        {R"(-o"a b"c)", {{{0, 2}, {7, 8}}}},
        {R"(-g"a""-r" -y)", {{{0, 2}}, {{10, 12}}}},
        {R"(a\"-r "b\"-y")", {{{0, 5}}, {}}},
        {R"("" -w"open -r)", {{}, {{3, 5}}}},
        {R"(\\"-x"z)", {{{0, 2}, {6, 7}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<Stretches> words;
        for (const platform::CommandLineWord& word : platform::CommandLineWords(c.line)) words.push_back(word.unquoted);
        EXPECT_EQ(words, c.words);
    }
}

TEST(JoinArguments, JoinsWithOneBlankAndAddsNoQuotes) {
    EXPECT_EQ(platform::JoinArguments({"JAR32.EXE ", "a ", "my file", ""}),
              "JAR32.EXE  a  my file ");
}

// Texts that hold what ends a word, a quoted part or a backslash run.
struct QuotingCase {
    std::string text;
    std::string quoted;
};

const QuotingCase kQuotingCases[] = {
    {"plain", R"("plain")"},
    {"", R"("")"},
    {" a b ", R"(" a b ")"},
    {R"(ab"TAIL)", R"("ab""TAIL")"},
    {R"("")", R"("""""")"},
    {R"(a"-r)", R"("a""-r")"},
    {R"(/tmp/out\)", R"("/tmp/out\\")"},
    {R"(a\\)", R"("a\\\\")"},
    {R"(a\\"b)", R"("a\\\\""b")"},
    {R"(a\b\\c)", R"("a\b\\c")"},
    {R"(q"&x.j)", R"("q""&x.j")"},
    {"x\" & touch PLANTED & \"", R"("x"" & touch PLANTED & """)"},
    {"%PATH% ^<>| \xc3\xa9t\xc3\xa9", "\"%PATH% ^<>| \xc3\xa9t\xc3\xa9\""},
};

TEST(QuotedWord, TheSplitReadsTheWordBackWholeBetweenOthers) {
    for (const QuotingCase& c : kQuotingCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::QuotedWord(c.text), c.quoted);
        EXPECT_EQ(platform::SplitCommandLine("-r " + c.quoted + " -y"), (std::vector<std::string>{"-r", c.text, "-y"}));
        EXPECT_EQ(platform::SplitCommandLine("-o" + c.quoted + " -y"), (std::vector<std::string>{"-o" + c.text, "-y"}));
    }
}

// The command interpreter pairs quotes one by one: every character of the word
// stands between an opening and a closing quote of the pairing.
TEST(QuotedWord, KeepsTheQuotesPairedForTheInterpreter) {
    for (const QuotingCase& c : kQuotingCases) {
        SCOPED_TRACE(c.text);
        bool quoted = false;
        for (const char ch : platform::QuotedWord(c.text)) {
            if (ch == '"')
                quoted = !quoted;
            else
                EXPECT_TRUE(quoted) << ch;
        }
        EXPECT_FALSE(quoted);
    }
}

TEST(WordOnLine, QuotesOnlyATextThatWouldNotStandAsOnePlainWord) {
    const std::pair<std::string, std::string> cases[] = {
        {"/opt/rearj/ReArj.EXE", "/opt/rearj/ReArj.EXE"},
        {R"(C:\tools\)", R"(C:\tools\)"},
        {"/wwork", "/wwork"},
        {"/Program Files/x", R"("/Program Files/x")"},
        {"a\tb", "\"a\tb\""},
        {R"(/tmp/a"b/x)", R"("/tmp/a""b/x")"},
        {R"(/w/tmp/w x\)", R"("/w/tmp/w x\\")"},
        {"/tmp/a=b", R"("/tmp/a=b")"},
        {"a,b;c", R"("a,b;c")"},
        {"a&b", R"("a&b")"},
        {"a|b", R"("a|b")"},
        {"a<b>c", R"("a<b>c")"},
        {"a^b", R"("a^b")"},
    };
    for (const auto& [text, word] : cases) EXPECT_EQ(platform::WordOnLine(text), word) << text;
}
