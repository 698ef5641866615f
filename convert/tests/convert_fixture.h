#pragma once
// The setting of every test of Convert's main window: a program directory of its
// own with the logo bitmap, a REARJ directory holding the converter adapter,
// scripted boxes and dialogs, pauses that only count, and the stand-ins first on
// the PATH (COMSPEC names the interpreter stand-in).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "convert/main.h"
#include "vcl/testing/scripted_interaction.h"

void WriteFile(const std::filesystem::path& path, const std::string& text);
std::string ReadFile(const std::filesystem::path& path);
// The text of a file of the fixtures folder.
std::string Fixture(const std::string& name);

class ConvertEnvironment : public ::testing::Test {
protected:
    ConvertEnvironment();
    ~ConvertEnvironment() override;

    // Creates FormMain through the application object, which runs FormCreate.
    void CreateMainForm();
    // Frees FormMain without closing it (FormClose does not run).
    void FreeMainForm();

    std::filesystem::path ProgramDirectory() const { return programDirectory_; }
    std::filesystem::path ReArjDirectory() const { return programDirectory_ / "rearj"; }
    // A state file that names the REARJ directory, with further lines after it.
    void WriteState(const std::string& moreLines = "") const;

    ScriptedInteractionScope Script;
    int SleptMilliseconds = 0;

private:
    std::filesystem::path programDirectory_;
    std::filesystem::path startFolder_;
    std::string savedPath_;
};

// The same with the main window created, on a REARJ directory whose
// configuration knows ARJ and ZIP.
class ConvertForm : public ConvertEnvironment {
protected:
    ConvertForm();
    ~ConvertForm() override { FreeMainForm(); }
    TFormMain& Form() const { return *FormMain; }
};
