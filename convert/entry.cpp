// The program entry: the application, the main window, then the message loop.
// The command line is not read.
#include "convert/main.h"
#include "vcl/sysutils_exceptions.h"

int WinMain()
{
    try {
        Application->Initialize();
        Application->SetTitle("Convert 1.2");
        Application->CreateForm(FormMain);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
