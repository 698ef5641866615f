/*
 * Test fixtures for Convert. ConvertEnvironment makes a REARJ folder holding a copy of the
 * converter program. ConvertForm then writes a state file that names that folder and an
 * ARJ-and-ZIP configuration, in that order, before the window is created. RootReArjConfig records
 * what stands at "/ReArj.CFG" so its destructor can put it back.
 */
#include "convert/tests/convert_fixture.h"

#include <fstream>
#include <system_error>
#include <sstream>

ConvertEnvironment::ConvertEnvironment() : ProgramEnvironment("Convert", CONVERT_TOOLS_DIR, CONVERT_LOGO_BITMAP)
{
    std::filesystem::create_directory(ReArjDirectory());
    // copy_file with default options throws when the target already exists.
    std::filesystem::copy_file(std::string(CONVERT_TOOLS_DIR) + "/ReArj.EXE", ReArjDirectory() / "ReArj.EXE");
    InitialiseMainUnit();
}

ConvertEnvironment::~ConvertEnvironment()
{
    FreeMainForm();
}

void ConvertEnvironment::CreateMainForm()
{
    Application->CreateForm(FormMain);
}

void ConvertEnvironment::FreeMainForm()
{
    delete FormMain;
    // Nulling the pointer lets both the ConvertForm and ConvertEnvironment destructors call
    // FreeMainForm without deleting the form twice.
    FormMain = nullptr;
}

void ConvertEnvironment::WriteState(const std::string& moreLines) const
{
    // PathToRearj is always the first line. moreLines is appended verbatim, so it must carry its
    // own newlines.
    WriteFile(ProgramDirectory() / "Convert.CFG", "PathToRearj=" + ReArjDirectory().string() + "\n" + moreLines);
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

namespace {

const std::filesystem::path kRootReArjConfig = "/ReArj.CFG";

std::optional<std::string> RootReArjConfigText()
{
    std::error_code error;
    if (!std::filesystem::exists(kRootReArjConfig, error)) return std::nullopt;
    return ReadFile(kRootReArjConfig);
}

}  // namespace

RootReArjConfig::RootReArjConfig() : text_(RootReArjConfigText()) {}

RootReArjConfig::~RootReArjConfig()
{
    // The file is rewritten or removed only when it differs from the snapshot. A file that was
    // missing at the start is removed again.
    if (Unchanged()) return;
    std::error_code error;
    if (text_)
        WriteFile(kRootReArjConfig, *text_);
    else
        std::filesystem::remove(kRootReArjConfig, error);
}

bool RootReArjConfig::Unchanged() const
{
    return RootReArjConfigText() == text_;
}
