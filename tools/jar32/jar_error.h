#pragma once
// The archiver's exit codes and the error that carries one out of any command.
#include <stdexcept>
#include <string>

namespace jar {

enum class ExitCode : int {
    Success = 0,
    Warning = 1,
    Fatal = 2,
    CrcError = 3,
    WriteError = 5,
    CannotOpen = 6,
    BadParameters = 7,
    NotAnArchive = 9,
};

// The more serious of two results: a higher code is the worse one.
inline ExitCode Worse(ExitCode a, ExitCode b) {
    return static_cast<int>(a) >= static_cast<int>(b) ? a : b;
}

// Thrown where a run cannot go on; main prints the message and ends with the code.
class JarError : public std::runtime_error {
public:
    JarError(ExitCode code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    ExitCode code() const { return code_; }

private:
    ExitCode code_;
};

}  // namespace jar
