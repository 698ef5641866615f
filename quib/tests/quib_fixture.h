#pragma once
// The setting of every test of the main window: a program directory of its own
// with the logo bitmap, the application's executable placed in it, scripted boxes
// and dialogs, pauses that only count, and the stand-ins of the outside programs
// first on the PATH (COMSPEC names the interpreter stand-in).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "quib/window/main.h"
#include "vcl/testing/scripted_interaction.h"

class QuibEnvironment : public ::testing::Test {
protected:
    QuibEnvironment();
    ~QuibEnvironment() override;

    // Creates FormMain through the application object, which runs QuibCreate.
    void CreateMainForm();
    // Frees FormMain without closing it (QuibClose does not run).
    void FreeMainForm();

    std::filesystem::path ProgramDirectory() const { return programDirectory_; }
    // The lines the JAR32 stand-in logged, one per start: the JAR_CFG_FILE field,
    // then the words it received, all separated by tabs.
    std::vector<std::string> Jar32Starts() const;
    std::filesystem::path Jar32LogFile() const { return programDirectory_ / "jar32.log"; }
    // Forces the stand-in's exit code for the starts that follow.
    static void ForceJar32Exit(int code);

    ScriptedInteractionScope Script;
    int SleptMilliseconds = 0;

private:
    std::filesystem::path programDirectory_;
    std::filesystem::path startFolder_;
    std::string savedPath_;
};

// The same with the main window created before each test.
class QuibForm : public QuibEnvironment {
protected:
    QuibForm() { CreateMainForm(); }
    ~QuibForm() override { FreeMainForm(); }
    TFormMain& Form() const { return *FormMain; }
};
