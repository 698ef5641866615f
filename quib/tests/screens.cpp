// Saves pictures of Quib's real windows for review: each page of the main window,
// the splash window and the about box.
//
//     quib_screens FOLDER
#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "common/about.h"
#include "common/splash.h"
#include "platform/files.h"
#include "quib/window/main.h"
#include "vcl/qt/install.h"
#include "vcl/qt/window_picture.h"
#include "vcl/sysutils_exceptions.h"

namespace {

// The windows read the logo from the program's directory: give them one.
void PlaceProgramWithLogo(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(QUIB_LOGO_BITMAP, folder / "Nuv.BMP", std::filesystem::copy_options::overwrite_existing);
    Application->SetExeName((folder / "Quib").string());
}

void SaveMainWindowPages(const std::filesystem::path& folder)
{
    platform::SetSleepHandler([](int) {});
    InitialiseMainUnit();
    Application->CreateForm(FormMain);
    FormMain->ShowForm();
    for (int index = 0; index < FormMain->book->PageCount(); ++index) {
        FormMain->book->SetActivePageIndex(index);
        vclqt::SaveWindowPicture(*FormMain, folder / ("main-" + FormMain->book->Pages(index)->Name() + ".png"));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quib_screens FOLDER\n");
        return 2;
    }
    vclqt::Install(app);
    try {
        const std::filesystem::path folder = argv[1];
        PlaceProgramWithLogo(folder / "program");
        SaveMainWindowPages(folder);
        vclqt::SaveNewWindowPicture(FormSplash, folder / "splash.png");
        vclqt::SaveNewWindowPicture(FormAbout, folder / "about.png");
    } catch (const Exception& e) {
        std::fprintf(stderr, "quib_screens: %s\n", e.Message().c_str());
        return 1;
    }
    return 0;
}
