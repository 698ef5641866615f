#include "quib/tests/quib_fixture.h"

#include <fstream>

#include "platform/environment.h"

namespace {

// Variables a run of the stand-ins reads; each test starts without them.
constexpr const char* kRunVariables[] = {"JAR_CFG_FILE", "JAR32_STANDIN_EXIT"};

}  // namespace

QuibEnvironment::QuibEnvironment() : ProgramEnvironment("Quib", QUIB_TOOLS_DIR, QUIB_LOGO_BITMAP)
{
    InitialiseMainUnit();
    platform::SetEnv("JAR32_STANDIN_LOG", Jar32LogFile().string());
    for (const char* name : kRunVariables) platform::SetEnv(name, "");
}

QuibEnvironment::~QuibEnvironment()
{
    FreeMainForm();
    platform::SetEnv("JAR32_STANDIN_LOG", "");
    for (const char* name : kRunVariables) platform::SetEnv(name, "");
}

void QuibEnvironment::CreateMainForm()
{
    Application->CreateForm(FormMain);
}

void QuibEnvironment::FreeMainForm()
{
    delete FormMain;
    // Both destructors call this, so nulling makes the second call delete null, which does
    // nothing.
    FormMain = nullptr;
}

std::vector<std::string> QuibEnvironment::Jar32Starts() const
{
    std::vector<std::string> lines;
    // With no log yet, the stream fails at once and the result is empty.
    std::ifstream log(Jar32LogFile());
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    return lines;
}

void QuibEnvironment::ForceJar32Exit(int code)
{
    platform::SetEnv("JAR32_STANDIN_EXIT", std::to_string(code));
}

void QuibForm::RunAddWaitedAndVisible(const std::function<void()>& check)
{
    ForceJar32Exit(1);
    for (const bool visible : {false, true}) {
        SCOPED_TRACE(visible ? "through the interpreter" : "waited for");
        std::filesystem::remove(Jar32LogFile());
        Form().ViewOutput->SetChecked(visible);
        // Only the waited-for run shows a result box to answer.
        if (!visible) Script->AnswerBox(IDOK);
        Form().buGoClick(Form().raCommandAddFile);
        check();
    }
}
