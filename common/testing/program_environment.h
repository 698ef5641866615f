#pragma once
// What every test of a program's main window starts from: an application object
// of its own, a program directory of its own with the logo bitmap and the program
// placed in it, scripted boxes and dialogs, pauses that only count, and the
// stand-ins of the outside programs first on the PATH (COMSPEC names the
// interpreter stand-in). All of it is undone when the test ends, so no test sees
// what an earlier one left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "vcl/testing/fresh_application.h"
#include "vcl/testing/scripted_interaction.h"

class ProgramEnvironment : public ::testing::Test {
protected:
    // program: the program's file name; toolsDirectory: the folder of the stand-ins;
    // logoBitmap: the "Nuv.BMP" the program directory gets a copy of.
    ProgramEnvironment(const std::string& program, const std::string& toolsDirectory, const std::string& logoBitmap);
    ~ProgramEnvironment() override;

    std::filesystem::path ProgramDirectory() const { return programDirectory_; }

private:
    // Before the scripted interaction, which goes onto this application.
    FreshApplication application_;

protected:
    ScriptedInteractionScope Script;
    int SleptMilliseconds = 0;

private:
    std::filesystem::path programDirectory_;
    std::filesystem::path startFolder_;
    std::string savedPath_;
};
