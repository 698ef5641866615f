// A password protects the stored data: it is sealed on the disk, and a missing or
// wrong password opens nothing.
#include <fstream>

#include "tools/tests/archiver_fixture.h"

namespace {

// Every test starts with sealed.J holding a.txt, added with the password PW.
class PasswordTest : public ArchiverTest {
protected:
    void SetUp() override {
        ArchiverTest::SetUp();
        WriteFile("a.txt", "alpha, a secret line");
        ASSERT_EQ(Jar({"a", "sealed.J", "a.txt", "-gPW"}).code, 0);
    }

    std::string Bytes(const std::string& name) const { return ReadFile(name); }
};

TEST_F(PasswordTest, TheStoredDataIsSealedAndOpensWithThePassword) {
    // The plain line cannot be found anywhere in the archive's raw bytes, so it is not stored
    // readably.
    EXPECT_EQ(Bytes("sealed.J").find("a secret line"), std::string::npos);

    ASSERT_EQ(Jar({"e", "sealed.J", "-oOUT", "-gPW"}).code, 0);

    EXPECT_EQ(ReadFile("OUT/a.txt"), "alpha, a secret line");
}

TEST_F(PasswordTest, EncryptWithAPasswordSealsTheData) {
    // A second archive made with -hg1 besides the password must still hide the line and must test
    // without error under PW.
    ASSERT_EQ(Jar({"a", "other.J", "a.txt", "-hg1", "-gPW"}).code, 0);

    EXPECT_EQ(Bytes("other.J").find("a secret line"), std::string::npos);
    EXPECT_EQ(Jar({"t", "other.J", "-gPW"}).code, 0);
}

struct LockedCase {
    std::vector<std::string> run;
    int code;
};

// Every command that reads the data, or writes the archive anew, with a wrong
// password (3) or none (7).
const LockedCase kLockedCases[] = {
    {{"e", "sealed.J", "-oOUT", "-gWRONG"}, 3}, {{"x", "sealed.J", "-oOUT", "-gWRONG"}, 3},
    {{"t", "sealed.J", "-gWRONG"}, 3},          {{"l", "sealed.J", "-gWRONG"}, 3},
    {{"v", "sealed.J", "-gWRONG"}, 3},          {{"lt", "sealed.J", "-gWRONG"}, 3},
    {{"a", "sealed.J", "a.txt", "-gWRONG"}, 3}, {{"y", "sealed.J", "-oOUT", "-gWRONG", "-jgNEW"}, 3},
    {{"c", "sealed.J", "-gWRONG"}, 3},          {{"lc", "sealed.J", "-gWRONG"}, 3},
    {{"e", "sealed.J", "-oOUT"}, 7},            {{"x", "sealed.J", "-oOUT"}, 7},
    {{"t", "sealed.J"}, 7},                     {{"d", "sealed.J", "a.txt"}, 7},
    {{"a", "sealed.J", "a.txt"}, 7},            {{"y", "sealed.J", "-oOUT", "-jg-"}, 7},
};

TEST_F(PasswordTest, AWrongOrMissingPasswordEndsTheRunWithNothingDone) {
    const std::string before = Bytes("sealed.J");
    // Every case runs against the same sealed.J, and after each one OUT must be absent and the
    // archive bytes unchanged, so anything left behind by one case also fails the later ones.
    for (const LockedCase& c : kLockedCases) {
        SCOPED_TRACE(c.run.front() + " " + c.run.back());

        const ToolRun run = Jar(c.run);

        EXPECT_EQ(run.code, c.code) << run.output;
        // The code decides the message: cases ending with 3 expect "Wrong password", and those
        // ending with 7 expect "protected by a password".
        EXPECT_NE(run.output.find(c.code == 3 ? "Wrong password" : "protected by a password"), std::string::npos)
            << run.output;
        EXPECT_FALSE(Exists("OUT"));
        EXPECT_EQ(Bytes("sealed.J"), before);
    }
}

TEST_F(PasswordTest, SealedDataThatWasChangedIsACrcError) {
    std::string bytes = Bytes("sealed.J");
    // Flipping the lowest bit of the last byte changes the sealed data but not the length; with
    // the right password extraction then ends with 3 and writes no a.txt.
    bytes.back() = static_cast<char>(bytes.back() ^ 1);
    std::ofstream(Path("sealed.J"), std::ios::binary | std::ios::trunc) << bytes;

    EXPECT_EQ(Jar({"e", "sealed.J", "-oOUT", "-gPW"}).code, 3);
    EXPECT_FALSE(Exists("OUT/a.txt"));
}

TEST_F(PasswordTest, ANewPasswordSealsTheCopyAnew) {
    // -jgNEW reseals the copy written into the nested folder copy/deeper.
    ASSERT_EQ(Jar({"y", "sealed.J", "-ocopy/deeper", "-gPW", "-jgNEW"}).code, 0);

    // The old password PW now fails on the copy with 3.
    EXPECT_EQ(Jar({"t", "copy/deeper/sealed.J", "-gPW"}).code, 3);
    EXPECT_EQ(Bytes("copy/deeper/sealed.J").find("a secret line"), std::string::npos);
    ASSERT_EQ(Jar({"e", "copy/deeper/sealed.J", "-oOUT", "-gNEW"}).code, 0);
    EXPECT_EQ(ReadFile("OUT/a.txt"), "alpha, a secret line");
}

TEST_F(PasswordTest, RemovingThePasswordLeavesTheDataOpen) {
    // After -jg- the plain line shows in the raw bytes and "t" succeeds without any -g.
    ASSERT_EQ(Jar({"y", "sealed.J", "-gPW", "-jg-"}).code, 0);

    EXPECT_NE(Bytes("sealed.J").find("a secret line"), std::string::npos);
    EXPECT_EQ(Jar({"t", "sealed.J"}).code, 0);
}

TEST_F(PasswordTest, AddingWithThePasswordKeepsEveryFileSealed) {
    WriteFile("b.txt", "bravo, another secret");

    ASSERT_EQ(Jar({"a", "sealed.J", "b.txt", "-gPW"}).code, 0);

    // "secret" occurs in both files' text, so one search of the raw bytes covers both.
    EXPECT_EQ(Bytes("sealed.J").find("secret"), std::string::npos);
    ASSERT_EQ(Jar({"e", "sealed.J", "-oOUT", "-gPW"}).code, 0);
    EXPECT_EQ(ReadFile("OUT/a.txt"), "alpha, a secret line");
    EXPECT_EQ(ReadFile("OUT/b.txt"), "bravo, another secret");
}

TEST_F(PasswordTest, TheNamesListWithoutThePassword) {
    // "ls" gets no password and still ends with 0 and shows a.txt.
    const ToolRun run = Jar({"ls", "sealed.J"});

    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.output.find("a.txt"), std::string::npos);
}

// -g? asks on the console; the answer is read from standard input.
TEST_F(PasswordTest, APromptedPasswordOpensTheData) {
    const auto extract = [this](const std::string& answer) {
        // The answer is piped with a trailing newline; the tool path is passed as the shell's $0,
        // and "-g?" is quoted so the shell does not expand it.
        return RunProgram({"sh", "-c", "printf '" + answer + "\\n' | \"$0\" e sealed.J -oOUT \"-g?\"",
                           ToolPath("JAR32.EXE")});
    };

    EXPECT_EQ(extract("WRONG").code, 3);
    EXPECT_FALSE(Exists("OUT"));
    // An empty answer ends with 7, the same code as giving no password.
    EXPECT_EQ(extract("").code, 7);
    ASSERT_EQ(extract("PW").code, 0);
    EXPECT_EQ(ReadFile("OUT/a.txt"), "alpha, a secret line");
}

}  // namespace
