// The program entry: the application, the main window and the command-line
// argument, then the message loop.
#include "quib/window/main.h"
#include "vcl/sysutils_exceptions.h"

namespace {

void OpenArchive(const AnsiString& name)
{
    FormMain->edArchive->SetText(name);
    FormMain->LoadContents();
}

// An argument naming an archive (".J" in it) is shown as the archive, unless it
// is the archive already shown; any other is loaded as a configuration file.
void OpenArgument(const AnsiString& argument)
{
    const AnsiString upper = AnsiUpperCase(argument);
    if (argument.empty() || upper == AnsiUpperCase(FormMain->edArchive->Text())) return;
    if (upper.find(".J") != AnsiString::npos) OpenArchive(argument);
    else FormMain->LoadConfig(argument);
}

}  // namespace

int WinMain(const AnsiString& CommandLine)
{
    try {
        Application->Initialize();
        Application->SetTitle("Quib 1.4");
        Application->SetHelpFile("");
        Application->CreateForm(FormMain);
        OpenArgument(CommandLine);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
