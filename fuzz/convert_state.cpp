// Convert's own state file "Convert.CFG" beside the program, read at start: the
// converter's folder, the window's place and size, and the options.
#include "convert/main.h"
#include "fuzz/support/input_file.h"
#include "fuzz/support/main_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFormMain& window = fuzz::MainWindow<TFormMain, FormMain, InitialiseMainUnit>("Convert");
    fuzz::ReadAsFile(fuzz::ProgramFolder("Convert") + "Convert.CFG", data, size, [&] { window.LoadConvert(); });
    return 0;
}
