/*
 * Sets up and tears down each main-window test's surroundings. The constructor makes a temporary
 * program directory with the logo bitmap, points the application's ExeName into it, counts sleeps
 * and puts the tools directory first on PATH. The destructor restores the working folder and PATH,
 * clears the other variables and removes the directory.
 */
#include "common/testing/program_environment.h"

#include <stdlib.h>

#include <stdexcept>

#include "platform/environment.h"
#include "platform/files.h"
#include "vcl/sysutils_strings.h"

namespace {

std::filesystem::path MakeProgramDirectory(const std::string& program)
{
    // mkdtemp replaces the trailing XXXXXX in the buffer itself, so the pattern becomes the
    // created directory's path.
    std::string pattern = (std::filesystem::temp_directory_path() / (LowerCase(program) + "-test-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

}  // namespace

ProgramEnvironment::ProgramEnvironment(const std::string& program, const std::string& toolsDirectory,
                                       const std::string& logoBitmap)
    : programDirectory_(MakeProgramDirectory(program)),
      startFolder_(std::filesystem::current_path()),
      savedPath_(platform::GetEnv("PATH").value_or(""))
{
    std::filesystem::copy_file(logoBitmap, programDirectory_ / "Nuv.BMP");
    Application->SetExeName((programDirectory_ / program).string());
    // Sleeps only add to SleptMilliseconds, so a splash's 3000 ms pause costs a test no time.
    platform::SetSleepHandler([this](int milliseconds) { SleptMilliseconds += milliseconds; });
    platform::SetEnv("PATH", toolsDirectory + ":" + savedPath_);
    platform::SetEnv("COMSPEC", toolsDirectory + "/CMD.EXE");
    platform::SetEnv("DISPLAY", "");
}

ProgramEnvironment::~ProgramEnvironment()
{
    // Leaves the program directory before removing it.
    std::filesystem::current_path(startFolder_);
    platform::SetEnv("PATH", savedPath_);
    platform::SetEnv("COMSPEC", "");
    platform::SetEnv("DISPLAY", "");
    platform::SetSleepHandler(nullptr);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(programDirectory_, ignored);
}
