// REARJ's configuration file "ReArj.CFG" in the converter's folder, as Convert
// reads it at start and when the folder is left: the external command and the
// commands of each format.
#include <filesystem>

#include "convert/main.h"
#include "fuzz/support/input_file.h"
#include "fuzz/support/main_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFormMain& window = fuzz::MainWindow<TFormMain, FormMain, InitialiseMainUnit>("Convert");
    const std::string folder = fuzz::ScratchFolder() + "/rearj";
    std::filesystem::create_directories(folder);
    window.edPath->SetText(folder);
    fuzz::ReadAsFile(folder + "/ReArj.CFG", data, size, [&] { window.LoadReArj(); });
    return 0;
}
