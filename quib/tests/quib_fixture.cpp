#include "quib/tests/quib_fixture.h"

#include <stdlib.h>

#include <fstream>

#include "platform/environment.h"
#include "platform/files.h"

namespace {

// Variables a run of the stand-ins reads; each test starts without them.
constexpr const char* kRunVariables[] = {"JAR_CFG_FILE", "JAR32_STANDIN_EXIT", "DISPLAY"};

std::filesystem::path MakeProgramDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quib-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

}  // namespace

QuibEnvironment::QuibEnvironment()
    : programDirectory_(MakeProgramDirectory()),
      startFolder_(std::filesystem::current_path()),
      savedPath_(platform::GetEnv("PATH").value_or(""))
{
    std::filesystem::copy_file(QUIB_LOGO_BITMAP, programDirectory_ / "Nuv.BMP");
    Application->SetExeName((programDirectory_ / "Quib").string());
    InitialiseMainUnit();
    platform::SetSleepHandler([this](int milliseconds) { SleptMilliseconds += milliseconds; });
    platform::SetEnv("PATH", std::string(QUIB_TOOLS_DIR) + ":" + savedPath_);
    platform::SetEnv("COMSPEC", std::string(QUIB_TOOLS_DIR) + "/CMD.EXE");
    platform::SetEnv("JAR32_STANDIN_LOG", Jar32LogFile().string());
    for (const char* name : kRunVariables) platform::SetEnv(name, "");
}

QuibEnvironment::~QuibEnvironment()
{
    FreeMainForm();
    std::filesystem::current_path(startFolder_);
    platform::SetEnv("PATH", savedPath_);
    platform::SetEnv("COMSPEC", "");
    platform::SetEnv("JAR32_STANDIN_LOG", "");
    for (const char* name : kRunVariables) platform::SetEnv(name, "");
    platform::SetSleepHandler(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(programDirectory_, ignored);
}

void QuibEnvironment::CreateMainForm()
{
    Application->CreateForm(FormMain);
}

void QuibEnvironment::FreeMainForm()
{
    delete FormMain;
    FormMain = nullptr;
}

std::vector<std::string> QuibEnvironment::Jar32Starts() const
{
    std::vector<std::string> lines;
    std::ifstream log(Jar32LogFile());
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    return lines;
}

void QuibEnvironment::ForceJar32Exit(int code)
{
    platform::SetEnv("JAR32_STANDIN_EXIT", std::to_string(code));
}
