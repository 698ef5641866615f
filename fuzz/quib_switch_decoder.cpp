// A switch text as a configuration file hands it to Quib's switch decoder, which
// sets the Switches and Advanced pages from it.
#include <string>

#include "fuzz/support/main_window.h"
#include "quib/window/main.h"
#include "vcl/sysutils_exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFormMain& window = fuzz::MainWindow<TFormMain, FormMain, InitialiseMainUnit>("Quib");
    try {
        window.SetSwitch(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const Exception&) {
        // A bad value: the application's error box.
    }
    return 0;
}
