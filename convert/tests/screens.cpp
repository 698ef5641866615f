// Saves pictures of Convert's real windows for review: each page of the main
// window and the about box.
//
//     convert_screens FOLDER
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/about.h"
#include "convert/main.h"
#include "platform/files.h"
#include "vcl/qt/install.h"
#include "vcl/qt/window_picture.h"
#include "vcl/sysutils_exceptions.h"

namespace {

// The windows read the logo from the program's directory, and the main window
// REARJ's configuration from the folder its state file names: give them both.
void PlaceProgram(const std::filesystem::path& folder)
{
    const std::filesystem::path rearj = folder / "rearj";
    std::filesystem::create_directories(rearj);
    const auto overwrite = std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy_file(CONVERT_LOGO_BITMAP, folder / "Nuv.BMP", overwrite);
    std::filesystem::copy_file(CONVERT_REARJ_CONFIG, rearj / "ReArj.CFG", overwrite);
    std::ofstream(folder / "Convert.CFG") << "PathToRearj=" << rearj.string() << "\n";
    Application->SetExeName((folder / "Convert").string());
}

void SaveMainWindowPages(const std::filesystem::path& folder)
{
    platform::SetSleepHandler([](int) {});
    InitialiseMainUnit();
    Application->CreateForm(FormMain);
    FormMain->ShowForm();
    for (int index = 0; index < FormMain->PageControl->PageCount(); ++index) {
        FormMain->PageControl->SetActivePageIndex(index);
        const std::string page = FormMain->PageControl->Pages(index)->Name();
        vclqt::SaveWindowPicture(*FormMain, folder / ("convert-main-" + page + ".png"));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: convert_screens FOLDER\n");
        return 2;
    }
    vclqt::Install(app);
    try {
        const std::filesystem::path folder = argv[1];
        PlaceProgram(folder / "convert-program");
        SaveMainWindowPages(folder);
        vclqt::SaveNewWindowPicture(FormAbout, folder / "convert-about.png");
    } catch (const Exception& e) {
        std::fprintf(stderr, "convert_screens: %s\n", e.Message().c_str());
        return 1;
    }
    return 0;
}
