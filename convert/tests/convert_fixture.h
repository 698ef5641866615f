#pragma once
// The setting of every test of Convert's main window: the program environment,
// with a REARJ directory in the program directory holding the converter adapter.
#include <filesystem>
#include <optional>
#include <string>

#include "common/testing/program_environment.h"
#include "convert/main.h"

void WriteFile(const std::filesystem::path& path, const std::string& text);
std::string ReadFile(const std::filesystem::path& path);
// The text of a file of the fixtures folder.
std::string Fixture(const std::string& name);

class ConvertEnvironment : public ProgramEnvironment {
protected:
    ConvertEnvironment();
    ~ConvertEnvironment() override;

    // Creates FormMain through the application object, which runs FormCreate.
    void CreateMainForm();
    // Frees FormMain without closing it (FormClose does not run).
    void FreeMainForm();

    std::filesystem::path ReArjDirectory() const { return ProgramDirectory() / "rearj"; }
    // A state file that names the REARJ directory, with further lines after it.
    void WriteState(const std::string& moreLines = "") const;
};

// What stands at "/ReArj.CFG" when a test begins, put back when it ends: an empty
// Path To ReArj must leave the root folder alone, whatever it holds.
class RootReArjConfig {
public:
    RootReArjConfig();
    ~RootReArjConfig();
    RootReArjConfig(const RootReArjConfig&) = delete;
    RootReArjConfig& operator=(const RootReArjConfig&) = delete;

    bool Unchanged() const;

private:
    std::optional<std::string> text_;
};

// The same with the main window created, on a REARJ directory whose
// configuration knows ARJ and ZIP.
class ConvertForm : public ConvertEnvironment {
protected:
    ConvertForm();
    ~ConvertForm() override { FreeMainForm(); }
    TFormMain& Form() const { return *FormMain; }
};
