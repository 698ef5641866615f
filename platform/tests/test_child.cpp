// A child program for the start tests. Its first argument chooses what it does:
//   words FILE       write every argv word, argv[0] included, one per line, to FILE
//   exit N           end with exit code N
//   signal N         end by signal N
//   env NAME FILE    write the value of NAME to FILE; exit code 1 when NAME is unset
//   canopen FILE     exit code 0 when FILE can be opened denying writes, else 1
//   write FILE TEXT  write TEXT to FILE through the writer of whole files
//   xfsz FILE        write "default" or "ignored": the action of the file size signal

#include "platform/files.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace {

struct Mode {
    std::string_view name;
    int argumentCount;  // after the mode word
    int (*run)(int argc, char** argv);
};

void WriteText(const char* path, std::string_view text) { std::ofstream(path) << text; }

int WriteWords(int argc, char** argv) {
    std::ofstream out(argv[2]);
    for (int i = 0; i < argc; ++i) out << argv[i] << '\n';
    return 0;
}

int Exit(int, char** argv) { return std::atoi(argv[2]); }

int Signal(int, char** argv) {
    std::raise(std::atoi(argv[2]));
    return 0;
}

int ShowVariable(int, char** argv) {
    const char* value = std::getenv(argv[2]);
    if (value == nullptr) return 1;
    WriteText(argv[3], value);
    return 0;
}

int CanOpen(int, char** argv) { return platform::CanOpenDenyingWrites(argv[2]) ? 0 : 1; }

int WriteExclusive(int, char** argv) {
    platform::WholeFileWriter writer(argv[2]);
    return writer.write(argv[3]) && writer.close() ? 0 : 1;
}

int ShowFileSizeSignal(int, char** argv) {
    struct sigaction action {};
    sigaction(SIGXFSZ, nullptr, &action);
    platform::WholeFileWriter writer(argv[2]);
    return writer.write(action.sa_handler == SIG_IGN ? "ignored" : "default") && writer.close() ? 0 : 1;
}

constexpr Mode kModes[] = {
    {"words", 1, WriteWords},  {"exit", 1, Exit},       {"signal", 1, Signal},
    {"env", 2, ShowVariable},  {"canopen", 1, CanOpen}, {"write", 2, WriteExclusive},
    {"xfsz", 1, ShowFileSizeSignal},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    for (const Mode& mode : kModes) {
        if (mode.name == argv[1] && argc >= 2 + mode.argumentCount) return mode.run(argc, argv);
    }
    return 2;
}
