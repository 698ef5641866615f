// Quib's own state file "Quib.CFG" beside the program, read at start: the
// window's place and size, column widths and the options.
#include "fuzz/support/input_file.h"
#include "fuzz/support/main_window.h"
#include "quib/window/main.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFormMain& window = fuzz::MainWindow<TFormMain, FormMain, InitialiseMainUnit>("Quib");
    fuzz::ReadAsFile(fuzz::ProgramFolder("Quib") + "Quib.CFG", data, size, [&] { window.LoadQuib(); });
    return 0;
}
