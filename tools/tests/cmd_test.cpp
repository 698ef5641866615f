// The command interpreter with the lines the programs hand it.
#include <cstdlib>

#include "tools/tests/tool_folder.h"

namespace {

// Each test starts with a file whose folder and name hold a blank and an ampersand. A NOTEPAD
// script writes each argument it gets on its own line to notepad.args, so a test can see how the
// interpreter split a line.
class InterpreterTest : public ToolFolder {
protected:
    void SetUp() override {
        ToolFolder::SetUp();
        WriteFile("dir x/my a&b.txt", "alpha");
        WriteScript("bin/NOTEPAD", "printf '%s\\n' \"$@\" > notepad.args");
    }
    // The stand-ins on the PATH after the test doubles, as the programs find them.
    Environment WithPath(Environment environment = {}) const {
        // The test's own bin folder is searched before the tools folder and the inherited PATH, so
        // its scripts stand in for programs of the same name.
        environment.emplace_back("PATH", Path("bin").string() + ":" + TOOLS_DIRECTORY + ":" + std::getenv("PATH"));
        return environment;
    }
    ToolRun Interpret(const std::string& line, Environment environment = {}) const {
        environment.emplace_back("JAR32_STANDIN_LOG", Path("starts.log").string());
        return Run("CMD.EXE", {"/C", line}, WithPath(environment));
    }
    // The words JAR32.EXE received at its last start, after its program name.
    std::string LoggedWords() const {
        const std::string log = ReadFile("starts.log");
        // Searching back from size()-2 skips the log's final newline. That finds the newline
        // ending the entry before the last one, or npos when there is only one entry. The words
        // are whatever follows the second tab of the last entry.
        const std::size_t line = log.rfind('\n', log.size() - 2);
        const std::string last = log.substr(line == std::string::npos ? 0 : line + 1);
        const std::size_t afterConfig = last.find('\t');
        const std::size_t afterProgram = last.find('\t', afterConfig + 1);
        return last.substr(afterProgram + 1);
    }
};

TEST_F(InterpreterTest, RunsAProgramAndTheVisibleFormKeepingAQuotedPathOneWord) {
    struct Case {
        const char* form;
        std::string line;
    };
    const Case cases[] = {
        {"plain", "JAR32.EXE a \"dir x/data.J\" \"dir x/my a&b.txt\" -y"},
        {"visible", "START /B /WAIT CMD /K JAR32.EXE  a  \"dir x/data.J\" \"dir x/my a&b.txt\"  -y "},
    };
    // Both forms must deliver the same four words; the extra blanks in the visible line must not
    // become empty words. The archive is removed first, so its existence proves this run created
    // it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        std::filesystem::remove(Path("dir x/data.J"));

        EXPECT_EQ(Interpret(c.line).code, 0);

        EXPECT_EQ(LoggedWords(), "a\tdir x/data.J\tdir x/my a&b.txt\t-y\n");
        EXPECT_TRUE(Exists("dir x/data.J"));
    }
}

// A quote of a name is written twice inside its quotes, so the quotes stay paired
// and nothing of the name is taken for command syntax; the program's run time then
// reads the name whole.
TEST_F(InterpreterTest, ANameWithQuotesAndCommandCharactersIsOneWordOnEitherForm) {
    WriteScript("bin/touch", "echo planted > PLANTED");
    struct Case {
        std::string quoted;
        std::string word;  // as the log writes it: a backslash twice
    };
    // Each quoted form holds a doubled quote, and the expected word holds it once. The second and
    // third cases try to break out with &, |, ^ and >. The last is an empty quoted word, which
    // must still arrive as an empty word between tabs.
    const Case cases[] = {
        {R"("q""&x.j")", R"(q"&x.j)"},
        {R"("x"" & touch PLANTED & """)", R"(x" & touch PLANTED & ")"},
        {R"("a\\"" | touch PLANTED ^ > out.txt \\")", R"(a\\" | touch PLANTED ^ > out.txt \\)"},
        {R"("")", ""},
    };
    for (const Case& c : cases) {
        // The empty form runs the program directly; the other wraps it in the visible START form.
        for (const std::string& form : {std::string(), std::string("START /B /WAIT CMD /K ")}) {
            SCOPED_TRACE(form + c.quoted);
            EXPECT_EQ(Interpret(form + "JAR32.EXE l " + c.quoted + " -y", {{"JAR32_STANDIN_EXIT", "0"}}).code, 0);
            EXPECT_EQ(LoggedWords(), "l\t" + c.word + "\t-y\n");
        }
    }
    // Under none of the cases may the touch script or a redirection have run.
    EXPECT_FALSE(Exists("PLANTED"));
    EXPECT_FALSE(Exists("out.txt"));
}

// The program's own name may hold a quote, written twice like any other.
TEST_F(InterpreterTest, AQuotedProgramNameMayHoldAQuote) {
    WriteScript("bin/say \"hi\"", "printf '%s\\n' \"$@\" > say.args");
    // The quoted program name reads as say "hi", which finds the script in bin, and its argument
    // "a""b" arrives as a"b.
    EXPECT_EQ(Interpret(R"("say ""hi""" "a""b")").code, 0);
    EXPECT_EQ(ReadFile("say.args"), "a\"b\n");
}

TEST_F(InterpreterTest, TheProgramsExitCodeIsTheResultOfEitherForm) {
    for (const char* line : {"JAR32.EXE l data.J", "START /B /WAIT CMD /K JAR32.EXE l data.J"}) {
        EXPECT_EQ(Interpret(line, {{"JAR32_STANDIN_EXIT", "6"}}).code, 6) << line;
    }
}

// With DISPLAY set, the visible form goes through x-terminal-emulator -e. This double runs the
// command with stdin from /dev/null, so a prompt for Enter cannot wait for input.
TEST_F(InterpreterTest, WithADesktopTheVisibleFormRunsInATerminalUntilThePersonLeaves) {
    // A terminal double that runs its -e command at once, with no one to press Enter.
    WriteScript("bin/x-terminal-emulator", "[ \"$1\" = -e ] || exit 99; shift; exec \"$@\" < /dev/null");

    const ToolRun run = Interpret("START /B /WAIT CMD /K JAR32.EXE  a  \"dir x/data.J\" \"dir x/my a&b.txt\" ",
                                  {{"DISPLAY", ":99"}, {"JAR32_STANDIN_EXIT", "4"}});

    // The program's code 4 comes back through the terminal. The Press Enter text shows the line
    // ran in the terminal that stays open.
    EXPECT_EQ(run.code, 4);
    EXPECT_NE(run.output.find("Press Enter"), std::string::npos);
    EXPECT_EQ(LoggedWords(), "a\tdir x/data.J\tdir x/my a&b.txt\n");
}

struct FailingTerminalCase {
    const char* name;
    const char* script;  // the body of the x-terminal-emulator double
};

// Three ways a terminal can fail to start: an error exit, death by a signal, and a command that
// cannot be executed.
const FailingTerminalCase kFailingTerminals[] = {
    {"ExitsWithAnError", "echo 'cannot open display font' >&2; exit 1"},
    {"DiesByASignal", "kill -SEGV $$"},
    {"CannotBeRun", "exec /nonexistent/terminal"},
};

void PrintTo(const FailingTerminalCase& c, std::ostream* out) {
    *out << c.name;
}

class FailingTerminal : public InterpreterTest, public ::testing::WithParamInterface<FailingTerminalCase> {};

TEST_P(FailingTerminal, TheLineRunsInTheInterpretersOwnConsole) {
    WriteScript("bin/x-terminal-emulator", GetParam().script);

    const ToolRun run = Interpret("START /B /WAIT CMD /K JAR32.EXE  a  \"dir x/data.J\" \"dir x/my a&b.txt\" ",
                                  {{"DISPLAY", ":99"}, {"JAR32_STANDIN_EXIT", "4"}});

    // Each failure must be reported, and the line run once in the interpreter's own console. The
    // log's only newline being its last character shows a single start.
    EXPECT_EQ(run.code, 4);
    EXPECT_NE(run.output.find("The desktop terminal x-terminal-emulator did not start"), std::string::npos)
        << run.output;
    EXPECT_EQ(ReadFile("starts.log").find('\n'), ReadFile("starts.log").size() - 1) << "JAR32.EXE ran once";
    EXPECT_EQ(LoggedWords(), "a\tdir x/data.J\tdir x/my a&b.txt\n");
}

INSTANTIATE_TEST_SUITE_P(Terminals, FailingTerminal, ::testing::ValuesIn(kFailingTerminals),
                         [](const ::testing::TestParamInfo<FailingTerminalCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(InterpreterTest, ATerminalThatRanTheLineIsNotTakenForAFailedOneWhateverItReturns) {
    // Runs its -e command, then ends with its own error status.
    WriteScript("bin/x-terminal-emulator", "[ \"$1\" = -e ] || exit 99; shift; \"$@\" < /dev/null; exit 3");

    const ToolRun run = Interpret("START /B /WAIT CMD /K JAR32.EXE l data.J",
                                  {{"DISPLAY", ":99"}, {"JAR32_STANDIN_EXIT", "0"}});

    // The terminal's own status 3 becomes the result. Because the line did run inside that
    // terminal, no failed start is reported and JAR32.EXE is not started a second time.
    EXPECT_EQ(run.code, 3);
    EXPECT_EQ(run.output.find("did not start"), std::string::npos) << run.output;
    EXPECT_EQ(ReadFile("starts.log").find('\n'), ReadFile("starts.log").size() - 1) << "JAR32.EXE ran once";
}

TEST_F(InterpreterTest, StartsNotepadDetachedWithTheQuotedPathAsOneArgument) {
    // START /B without /WAIT detaches NOTEPAD, and the quoted path must still reach it as one
    // argument.
    EXPECT_EQ(Interpret("START /B NOTEPAD \"dir x/my a&b.txt\"").code, 0);

    // The detached program shares the test's output pipe, so it has ended here.
    EXPECT_EQ(ReadFile("notepad.args"), "dir x/my a&b.txt\n");
}

TEST_F(InterpreterTest, CommandSyntaxOutsideQuotesIsRefusedAndNothingRuns) {
    // Each line holds an unquoted &, >, | or ^. Each must end with 1 before any program starts, so
    // no log, argument file or output file appears.
    for (const char* line : {"JAR32.EXE l data.J & JAR32.EXE l other.J", "JAR32.EXE l data.J > out.txt",
                             "JAR32.EXE l data.J | JAR32.EXE", "START /B NOTEPAD dir^ x"}) {
        EXPECT_EQ(Interpret(line).code, 1) << line;
    }
    EXPECT_FALSE(Exists("starts.log"));
    EXPECT_FALSE(Exists("notepad.args"));
    EXPECT_FALSE(Exists("out.txt"));
}

TEST_F(InterpreterTest, AnUnknownProgramOrStartSwitchIsReported) {
    // Code 127 means no such program. Code 1 covers a START switch other than /B and /WAIT, and an
    // interpreter switch other than /C.
    EXPECT_EQ(Interpret("NOSUCH.EXE a b").code, 127);
    EXPECT_EQ(Interpret("START /MIN NOTEPAD x").code, 1);
    EXPECT_EQ(Run("CMD.EXE", {"/X", "JAR32.EXE"}, WithPath()).code, 1);
}

TEST_F(InterpreterTest, TheLineMayArriveAsSeveralArguments) {
    // The words after /C may come as separate arguments and run the same as one line.
    EXPECT_EQ(Run("CMD.EXE", {"/C", "JAR32.EXE", "l", "data.J"},
                  WithPath({{"JAR32_STANDIN_LOG", Path("starts.log").string()}, {"JAR32_STANDIN_EXIT", "0"}}))
                  .code,
              0);
    EXPECT_EQ(LoggedWords(), "l\tdata.J\n");
}

}  // namespace
