// A setup file (*.CCF) as Convert loads it from its File menu or at start.
#include "convert/main.h"
#include "fuzz/support/input_file.h"
#include "fuzz/support/main_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFormMain& window = fuzz::MainWindow<TFormMain, FormMain, InitialiseMainUnit>("Convert");
    const std::string path = fuzz::ProgramFolder("Convert") + "Fuzz.CCF";
    fuzz::ReadAsFile(path, data, size, [&] { window.LoadConfig(path); });
    return 0;
}
