#include "platform/process.h"
#include "split_cases.h"

#include <gtest/gtest.h>

TEST(SplitCommandLine, SplitsAsTheOriginalRunTime) {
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

TEST(JoinArguments, JoinsWithOneBlankAndAddsNoQuotes) {
    EXPECT_EQ(platform::JoinArguments({"JAR32.EXE ", "a ", "my file", ""}),
              "JAR32.EXE  a  my file ");
}
