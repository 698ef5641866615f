// Starting programs. A start the caller waits for is spawned; a detached one forks
// twice and execs, and a pipe that closes on exec carries a failed exec's errno
// back to the caller. Either way a start failure is reported as such and never
// taken for the child's exit code.

#include "platform/environment.h"
#include "platform/file_size_signal.h"
#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kSignalExitBase = 128;

struct Command {
    std::string path;                // the file to execute
    std::vector<std::string> words;  // its argv, argv[0] included
};

enum class Wait { ForExit, Detached };

// A file that is there but cannot be run is an exec format error by the Windows start
// rule; here such a file usually lacks the execute permission, which gives EACCES.
int StartError(int error) { return error == EACCES ? ENOEXEC : error; }

void ReportError(int errorFd, int error) {
    const ssize_t written = write(errorFd, &error, sizeof error);
    (void)written;
}

// Runs in a forked child: only calls that are safe between fork and exec. The
// program gets the default action of the file size signal back, which this
// process ignores only so that its own writes report the failure.
[[noreturn]] void ExecOrReport(const char* path, char* const argv[], int errorFd) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(SIGXFSZ, &byDefault, nullptr);
    execv(path, argv);
    ReportError(errorFd, errno);
    _exit(127);
}

// Runs in a forked child that exits at once, so that the program it starts is
// adopted by the system and reaped there: no zombie stays behind in this process.
[[noreturn]] void ForkAndExec(const char* path, char* const argv[], int errorFd) {
    const pid_t pid = fork();
    if (pid == 0) ExecOrReport(path, argv, errorFd);
    if (pid < 0) ReportError(errorFd, errno);
    _exit(0);
}

// 0 once every writer has gone (the program runs), else the errno a child reported.
int ReadStartError(int readFd) {
    int error = 0;
    ssize_t got;
    do {
        got = read(readFd, &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

int WaitForStatus(pid_t pid, int& status) {
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

int ExitCode(int status) {
    return WIFSIGNALED(status) ? kSignalExitBase + WTERMSIG(status) : WEXITSTATUS(status);
}

// The caller waits for the program, so it shares this process's memory until the
// program runs: nothing of a big process is copied, nor its pages marked for
// copying on its next writes.
// The program gets the default action of the file size signal back, as a detached
// one does.
StartResult SpawnAndWait(const std::string& path, char* const argv[]) {
    const FileSizeSignalByDefault attributes;
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, path.c_str(), nullptr, attributes.Attributes(), argv, environ);
    if (spawnError != 0) return {-1, StartError(spawnError)};
    int status = 0;
    const int waitError = WaitForStatus(pid, status);
    if (waitError != 0) return {-1, waitError};
    return {ExitCode(status), 0};
}

// The program is left to run on its own: its exit code is never asked for, and
// the middle child is reaped at once.
StartResult ForkDetached(const std::string& path, char* const argv[]) {
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0) return {-1, errno};
    const pid_t pid = fork();
    if (pid == 0) {
        close(errorPipe[0]);
        ForkAndExec(path.c_str(), argv, errorPipe[1]);
    }
    const int forkError = pid < 0 ? errno : 0;
    close(errorPipe[1]);
    const int execError = pid < 0 ? 0 : ReadStartError(errorPipe[0]);
    close(errorPipe[0]);
    if (forkError != 0) return {-1, forkError};

    int status = 0;
    const int waitError = WaitForStatus(pid, status);
    if (execError != 0) return {-1, StartError(execError)};
    if (waitError != 0) return {-1, waitError};
    return {0, 0};
}

StartResult Start(Command command, Wait wait) {
    if (command.path.empty()) return {-1, ENOENT};
    std::vector<char*> argv;
    for (std::string& word : command.words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return wait == Wait::ForExit ? SpawnAndWait(command.path, argv.data()) : ForkDetached(command.path, argv.data());
}

// The file the program piece names: trailing blanks ignored, as a Windows file name
// never ends in a blank; a name in double quotes is read without them.
std::string ProgramName(const std::string& program) {
    const std::size_t end = program.find_last_not_of(' ');
    const std::string name = end == std::string::npos ? std::string() : program.substr(0, end + 1);
    if (!name.starts_with('"')) return name;
    const std::vector<std::string> words = SplitCommandLine(name);
    return words.empty() ? std::string() : words.front();
}

// A program in a folder with a blank or a quote stays one word for the child: on
// the joined line its name stands quoted, as a child's run time expects its own
// name to stand.
std::vector<std::string> WithWholeProgram(std::vector<std::string> args) {
    args[0] = WordOnLine(ProgramName(args[0]));
    return args;
}

StartResult StartArguments(const std::vector<std::string>& args, Wait wait) {
    if (args.empty()) return {-1, EINVAL};
    return Start({FindOnPath(ProgramName(args[0])), SplitCommandLine(JoinArguments(WithWholeProgram(args)))}, wait);
}

}  // namespace

StartResult StartWait(const std::vector<std::string>& args) {
    return StartArguments(args, Wait::ForExit);
}

StartResult StartDetached(const std::vector<std::string>& args) {
    return StartArguments(args, Wait::Detached);
}

StartResult RunCommandLine(const std::string& line) {
    const std::string comspec = GetEnv("COMSPEC").value_or("");
    const std::string interpreter = comspec.empty() ? "CMD.EXE" : comspec;
    return Start({FindOnPath(interpreter), {interpreter, "/C", line}}, Wait::ForExit);
}

}  // namespace platform
