/*
 * Gives each test a fresh temporary folder and runs programs inside it with their output captured.
 * SetUp makes the folder with mkdtemp, and TearDown gives the owner full rights on it again before
 * removing it and everything in it. Run puts the tool folder path in front of the tool's name and
 * passes the work to RunProgram. RunProgram forks, joins the child's standard output and error in
 * one pipe, reads until the pipe closes, and then waits for the exit status. The child applies the
 * optional file size limit, clears the isolated variables, lays the caller's environment over
 * them, changes into the folder and execs.
 */
#include "tools/tests/tool_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// Each child unsets these before it applies the caller's pairs, so a value from the runner's own
// environment never reaches a tool; a test sets one only through its Environment.
constexpr const char* kIsolatedVariables[] = {"JAR_CFG_FILE", "JAR32_STANDIN_LOG", "JAR32_STANDIN_EXIT",
                                              "DISPLAY"};

// Runs in the child after fork. An ignored SIGXFSZ would survive the exec, so it is reset to the
// default first. Only the soft limit changes and the hard limit read back stays. If setting the
// limit fails, the child exits with 127, the same code as a failed exec.
void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit bounds{};
    getrlimit(RLIMIT_FSIZE, &bounds);
    bounds.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &bounds) != 0) {
        _exit(127);
    }
}

// Never returns: execvp replaces the process, or _exit(127) ends it without running the handlers
// and stdio flushes copied from the test process.
[[noreturn]] void RunChild(const std::filesystem::path& folder, const std::vector<std::string>& argv,
                           const Environment& environment, std::optional<rlim_t> fileSizeLimit) {
    if (fileSizeLimit) {
        LimitFileSize(*fileSizeLimit);
    }
    for (const char* name : kIsolatedVariables) {
        unsetenv(name);
    }
    // setenv overwrites, so when the same name appears twice, the later pair wins.
    for (const auto& [name, value] : environment) {
        setenv(name.c_str(), value.c_str(), 1);
    }
    // execvp needs a null-terminated array of char*; these point into argv's strings, which live
    // until the exec.
    std::vector<char*> pointers;
    for (const std::string& word : argv) {
        pointers.push_back(const_cast<char*>(word.c_str()));
    }
    pointers.push_back(nullptr);
    // Relative names in the arguments resolve against the test folder. A name without a slash is
    // searched on PATH.
    if (chdir(folder.c_str()) == 0) {
        execvp(pointers[0], pointers.data());
    }
    _exit(127);
}

int ExitCodeOf(int status) {
    // A child killed by signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

void ToolFolder::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tools-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside the string's own buffer, so pattern then names the
    // created folder.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
}

void ToolFolder::TearDown() {
    std::error_code error;
    // The error_code overloads keep teardown from throwing. The rights are restored on the top
    // folder only.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, error);
    std::filesystem::remove_all(folder_, error);
}

std::string ToolFolder::ToolPath(const std::string& tool) {
    return std::string(TOOLS_DIRECTORY) + "/" + tool;
}

ToolRun ToolFolder::Run(const std::string& tool, const std::vector<std::string>& args,
                        const Environment& environment) const {
    std::vector<std::string> argv{ToolPath(tool)};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv, environment);
}

ToolRun ToolFolder::RunProgram(const std::vector<std::string>& argv, const Environment& environment) const {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        // -1 tells a failed start apart from any real exit code.
        return {-1, "pipe failed"};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // Both streams share one write end, so their text interleaves in the order it was written.
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[1]);
        RunChild(folder_, argv, environment, fileSizeLimit_);
    }
    // The parent must close its copy of the write end, or read would never see end of file.
    close(pipeEnds[1]);
    ToolRun run{-1, ""};
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    // The code stays -1 when fork failed (child is -1) or when waitpid fails.
    if (child > 0 && waitpid(child, &status, 0) == child) {
        run.code = ExitCodeOf(status);
    }
    return run;
}

void ToolFolder::WriteFile(const std::string& name, const std::string& content) const {
    // Creates missing parent folders, so names such as "bin/xdg-open" work.
    std::filesystem::create_directories(Path(name).parent_path());
    std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << content;
}

void ToolFolder::WriteScript(const std::string& name, const std::string& body) const {
    WriteFile(name, "#!/bin/sh\n" + body + "\n");
    // owner_all sets read, write and execute for the owner and clears every other bit.
    std::filesystem::permissions(Path(name), std::filesystem::perms::owner_all);
}

std::string ToolFolder::ReadFile(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    // A missing file makes the stream fail, which gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool ToolFolder::Exists(const std::string& name) const {
    return std::filesystem::exists(Path(name));
}
