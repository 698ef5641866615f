#include "convert/tests/convert_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "platform/environment.h"
#include "platform/files.h"

namespace {

std::filesystem::path MakeProgramDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "convert-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

}  // namespace

ConvertEnvironment::ConvertEnvironment()
    : programDirectory_(MakeProgramDirectory()),
      startFolder_(std::filesystem::current_path()),
      savedPath_(platform::GetEnv("PATH").value_or(""))
{
    std::filesystem::copy_file(CONVERT_LOGO_BITMAP, programDirectory_ / "Nuv.BMP");
    std::filesystem::create_directory(ReArjDirectory());
    std::filesystem::copy_file(std::string(CONVERT_TOOLS_DIR) + "/ReArj.EXE", ReArjDirectory() / "ReArj.EXE");
    Application->SetExeName((programDirectory_ / "Convert").string());
    InitialiseMainUnit();
    platform::SetSleepHandler([this](int milliseconds) { SleptMilliseconds += milliseconds; });
    platform::SetEnv("PATH", std::string(CONVERT_TOOLS_DIR) + ":" + savedPath_);
    platform::SetEnv("COMSPEC", std::string(CONVERT_TOOLS_DIR) + "/CMD.EXE");
    platform::SetEnv("DISPLAY", "");
}

ConvertEnvironment::~ConvertEnvironment()
{
    FreeMainForm();
    std::filesystem::current_path(startFolder_);
    platform::SetEnv("PATH", savedPath_);
    platform::SetEnv("COMSPEC", "");
    platform::SetSleepHandler(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(programDirectory_, ignored);
}

void ConvertEnvironment::CreateMainForm()
{
    Application->CreateForm(FormMain);
}

void ConvertEnvironment::FreeMainForm()
{
    delete FormMain;
    FormMain = nullptr;
}

void ConvertEnvironment::WriteState(const std::string& moreLines) const
{
    WriteFile(programDirectory_ / "Convert.CFG", "PathToRearj=" + ReArjDirectory().string() + "\n" + moreLines);
}

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Fixture(const std::string& name)
{
    return ReadFile(std::filesystem::path(CONVERT_FIXTURES) / name);
}

ConvertForm::ConvertForm()
{
    WriteState();
    WriteFile(ReArjDirectory() / "ReArj.CFG", Fixture("arj_and_zip.cfg"));
    CreateMainForm();
}
