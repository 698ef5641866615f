// A JAR configuration file as Quib loads it from its File menu or at start: the
// window's settings, the colours, and each command's switch set.
#include "fuzz/support/input_file.h"
#include "fuzz/support/main_window.h"
#include "quib/window/main.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFormMain& window = fuzz::MainWindow<TFormMain, FormMain, InitialiseMainUnit>("Quib");
    const std::string path = fuzz::ProgramFolder("Quib") + "Fuzz.QCF";
    fuzz::ReadAsFile(path, data, size, [&] { window.LoadConfig(path); });
    return 0;
}
