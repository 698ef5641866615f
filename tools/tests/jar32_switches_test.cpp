// Switches from the command line and from the configuration file.
#include "tools/tests/archiver_fixture.h"

namespace {

// Every switch text the front-end writes, in its order.
const std::vector<std::string> kFrontEndSwitches = {
    "-hy",   "-he",   "-y",    "-r",    "-q",    "-d",    "-n",     "-ha",   "-hl",  "-jf",
    "-jr",   "-hk",   "-hx",   "-jx",   "-ho",   "-jt",   "-hba1s0", "-hbd0h1r0", "-f1", "-f2",
    "-b1",   "-b0",   "-u1",   "-u2",   "-hg0",  "-hg1",  "-ht0",   "-ht1",  "-s",   "-s1",
    "-ju-",  "-ju0",  "-ju1",  "-js-",  "-js0",  "-js1",  "-jl",    "-jl1",  "-jl2", "-m1",
    "-m2",   "-m3",   "-m4",   "-hf-",  "-hf",   "-hf1",  "-hf2",   "-hf3",  "-oC:\\T", "-wwork",
    "-llist.txt", "-znote.txt", "-hznote.txt", "-jznote.txt", "-zNUL", "-hzNUL", "-jzNUL", "-o",
    "-jy",   "-jyckv", "-g?",  "-gsecret", "-jg-", "-jg?",  "-jgnew",  "-x*.bak *.tmp", "-x!skip.lst",
    "-jb2-5", "-jb-",  "-tb",  "-tbd30", "-tb20261215", "-tb235959", "-ta", "-ta20260101", "-va",
    "-v360", "-v720",  "-v1200", "-v1440", "-vs2000", "-vt", "-vb", "-vcformat a:", "-ve",
};

// Each is known: the run goes on to the command (here one that does not exist), or
// the switch is refused by name as one the archiver does not carry out.
TEST_F(ArchiverTest, EverySwitchTextOfTheFrontEndIsKnown) {
    // Each switch is paired with zz, a command the archiver does not know, so every word ends with
    // code 7. The message then tells a known switch apart from an unknown one.
    for (const std::string& word : kFrontEndSwitches) {
        const ToolRun run = Jar({"zz", "data.J", word});

        EXPECT_EQ(run.code, 7) << word;
        EXPECT_EQ(run.output.find("Unknown switch"), std::string::npos) << word << ": " << run.output;
        // Either the run got past the switches to the unknown command, or the switch itself was
        // refused as not carried out; both show the parser knew it.
        EXPECT_TRUE(run.output.find("Unknown command") != std::string::npos ||
                    run.output.find("is not carried out") != std::string::npos)
            << word << ": " << run.output;
    }
}

TEST_F(ArchiverTest, AnUnknownSwitchEndsWithBadParametersAndChangesNothing) {
    WriteFile("a.txt", "alpha");
    // Each word is close to a real switch, such as -m5 beside -m1 to -m4 or -s2 beside -s and -s1,
    // and each must be refused with code 7.
    for (const char* word : {"-R", "-i", "-m5", "-hbx1", "-hba", "-jq", "-s2", "-jyz", "-v100"}) {
        EXPECT_EQ(Jar({"a", "data.J", "a.txt", word}).code, 7) << word;
    }
    // None of the nine runs may create data.J, so each refusal comes before the archive is
    // written.
    EXPECT_FALSE(Exists("data.J"));
}

TEST_F(ArchiverTest, UnknownCommandOrMissingArchiveIsBadParameters) {
    EXPECT_EQ(Jar({"zz", "data.J"}).code, 7);
    // A command given without an archive name is refused with the same code as an unknown command.
    EXPECT_EQ(Jar({"a"}).code, 7);
}

TEST_F(ArchiverTest, WithoutArgumentsTheArchiverShowsItsUsageAndSucceeds) {
    // Running with no arguments at all is not an error: it prints a usage text and exits with 0.
    const ToolRun run = Jar({});

    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.output.find("Usage"), std::string::npos);
}

TEST_F(ArchiverTest, ConfigurationFileSwitchesForTheCommandApply) {
    WriteFile("a.txt", "alpha");
    ASSERT_EQ(Jar({"a", "data.J", "a.txt"}).code, 0);
    // Lines starting with a semicolon are comments, so the commented x line and the bracketed
    // lines are ignored. The e line applies only to e, and the x line gives a quoted folder name
    // containing a space, followed by a trailing space.
    WriteFile("Quib.QCF",
              "; Configuration file\r\n"
              ";[Quib]Archive=data.J\r\n"
              "; OptionsForCommand x=-ocommented\r\n"
              "OptionsForCommand e=-ofor-e\r\n"
              "OptionsForCommand x=-o\"from config\" \r\n"
              "; [Win32]\r\n");

    // JAR_CFG_FILE points the archiver at the configuration file for this run only.
    ASSERT_EQ(Jar({"x", "data.J"}, {{"JAR_CFG_FILE", Path("Quib.QCF").string()}}).code, 0);

    // The quotes are taken off and no trailing space stays in the name, so a.txt lands in "from
    // config"; neither "commented" nor "for-e" may appear.
    EXPECT_EQ(ReadFile("from config/a.txt"), "alpha");
    EXPECT_FALSE(Exists("commented"));
    EXPECT_FALSE(Exists("for-e"));
}

TEST_F(ArchiverTest, CommandLineSwitchesComeAfterTheConfiguredOnes) {
    WriteFile("a.txt", "alpha");
    ASSERT_EQ(Jar({"a", "data.J", "a.txt"}).code, 0);
    WriteFile("Quib.QCF", "OptionsForCommand e=-oconfigured\n");

    // Both -o switches reach the e command, and the one given on the command line comes later and
    // wins, so a.txt goes to given and configured is never made.
    ASSERT_EQ(Jar({"e", "data.J", "-ogiven"}, {{"JAR_CFG_FILE", Path("Quib.QCF").string()}}).code, 0);

    EXPECT_TRUE(Exists("given/a.txt"));
    EXPECT_FALSE(Exists("configured"));
}

TEST_F(ArchiverTest, AnUnknownSwitchInTheConfigurationFileIsBadParameters) {
    WriteFile("a.txt", "alpha");
    WriteFile("Quib.QCF", "OptionsForCommand a=-bogus\n");

    // An unknown switch from the configuration file is refused with code 7, just as one typed on
    // the command line is.
    EXPECT_EQ(Jar({"a", "data.J", "a.txt"}, {{"JAR_CFG_FILE", Path("Quib.QCF").string()}}).code, 7);
}

}  // namespace
