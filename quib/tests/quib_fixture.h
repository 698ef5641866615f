#pragma once
// The setting of every test of the main window: the program environment, with the
// JAR32 stand-in logging its starts into the program directory and none of the
// variables its runs read.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/testing/program_environment.h"
#include "quib/window/main.h"

class QuibEnvironment : public ProgramEnvironment {
protected:
    QuibEnvironment();
    ~QuibEnvironment() override;

    // Creates FormMain through the application object, which runs QuibCreate.
    void CreateMainForm();
    // Frees FormMain without closing it (QuibClose does not run).
    void FreeMainForm();

    // The lines the JAR32 stand-in logged, one per start: the JAR_CFG_FILE field,
    // then the words it received, all separated by tabs.
    std::vector<std::string> Jar32Starts() const;
    std::filesystem::path Jar32LogFile() const { return ProgramDirectory() / "jar32.log"; }
    // Forces the stand-in's exit code for the starts that follow.
    static void ForceJar32Exit(int code);
};

// The same with the main window created before each test.
class QuibForm : public QuibEnvironment {
protected:
    QuibForm() { CreateMainForm(); }
    ~QuibForm() override { FreeMainForm(); }
    TFormMain& Form() const { return *FormMain; }
    // Add runs once waited for and once through the interpreter, JAR32 ending with 1
    // so that no listing follows; `check` looks at each run.
    void RunAddWaitedAndVisible(const std::function<void()>& check);
};
