// Saves pictures of the View page for review after an archive made by the JAR32
// stand-in was typed into the archive edit and Enter pressed in the real window,
// and after a click on the file grid's first row and End, with the header above
// the columns the grid then shows.
//
//     contents_screens FOLDER
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/process.h"
#include "quib/window/main.h"
#include "vcl/grids.h"
#include "vcl/qt/install.h"
#include "vcl/qt/window_picture.h"
#include "vcl/sysutils_exceptions.h"

namespace {

struct Chapter {
    std::vector<std::pair<std::string, std::string>> files;  // name, text
};

const Chapter kChapters[] = {
    {{{"README.txt", "Read this first.\n"}, {"src/main.cpp", std::string(4200, 'x')}, {"notes.txt", "notes"}}},
    {{{"README.txt", "Read this first, again.\n"}, {"src/main.cpp", std::string(5300, 'y')}}},
};

// The archive with two chapters, made in the program's folder.
std::filesystem::path MakeArchive(const std::filesystem::path& folder)
{
    const std::filesystem::path archive = folder / "sample.j";
    std::filesystem::remove(archive);
    platform::SetCurrentDirectory(folder.string());
    for (const Chapter& chapter : kChapters) {
        std::vector<std::string> words{"JAR32.EXE", std::filesystem::exists(archive) ? "ac" : "a", archive.string()};
        for (const auto& [name, text] : chapter.files) {
            std::filesystem::create_directories((folder / name).parent_path());
            std::ofstream(folder / name) << text;
            words.push_back(name);
        }
        if (platform::StartWait(words).code != 0) throw Exception("JAR32.EXE could not make " + archive.string());
    }
    return archive;
}

// A press of the left button on the first row, then the End key, as the window
// system delivers them to the grid's view.
void ClickAndPressEnd(QTableView& view)
{
    const QPointF cell = view.visualRect(view.model()->index(0, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, cell, view.viewport()->mapToGlobal(cell), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(&view, &end);
}

void SaveListing(const std::filesystem::path& folder)
{
    const std::filesystem::path program = folder / "listing-program";
    std::filesystem::create_directories(program);
    std::filesystem::copy_file(QUIB_LOGO_BITMAP, program / "Nuv.BMP", std::filesystem::copy_options::overwrite_existing);
    platform::SetEnv("PATH", std::string(QUIB_TOOLS_DIR) + ":" + platform::GetEnv("PATH").value_or(""));
    const std::filesystem::path archive = MakeArchive(program);
    Application->SetExeName((program / "Quib").string());
    platform::SetSleepHandler([](int) {});
    InitialiseMainUnit();
    Application->CreateForm(FormMain);
    FormMain->ShowForm();
    FormMain->edArchive->UserFocus();
    FormMain->edArchive->UserType(archive.string());
    FormMain->edArchive->UserKey(VK_RETURN, '\r');
    FormMain->stChapter->UserSelectCell(0, 1);
    vclqt::SaveWindowPicture(*FormMain, folder / "main-taView-listing.png");
    auto* files = qobject_cast<QTableView*>(vclqt::WidgetOf(*FormMain->stFile));
    if (!files) throw Exception("The file grid is no table view");
    ClickAndPressEnd(*files);
    vclqt::SaveWindowPicture(*FormMain, folder / "main-taView-listing-end.png");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: contents_screens FOLDER\n");
        return 2;
    }
    vclqt::Install(app);
    try {
        SaveListing(argv[1]);
    } catch (const Exception& e) {
        std::fprintf(stderr, "contents_screens: %s\n", e.Message().c_str());
        return 1;
    }
    return 0;
}
