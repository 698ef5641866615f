/*
 * Maps the error condition left by a failed program start to its text, using a linear search of a
 * short table.
 */
#include "common/start_failure.h"

#include <cerrno>
#include <utility>

namespace {

constexpr std::pair<int, const char*> kStartFailures[] = {
    {ENOENT, "Path or file not found."},
    {ENOMEM, "Not enough memory."},
    {EINVAL, "Invalid argument."},
    {E2BIG, "Argument list too long."},
    {ENOEXEC, "Exec format error."},
};

}  // namespace

const char* StartFailureText(int error)
{
    for (const auto& [condition, text] : kStartFailures)
        if (condition == error) return text;
    // Any code not in the table, zero included, gets the shared text.
    return UnclassifiedText;
}
