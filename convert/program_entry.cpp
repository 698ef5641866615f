// The program Convert: the real windows, the program's own path, then the entry
// routine.
#include <QApplication>
#include <filesystem>

#include "convert/main.h"
#include "platform/file_size_signal.h"
#include "vcl/qt/install.h"

int main(int argc, char** argv)
{
    platform::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    vclqt::Install(app);
    Application->SetExeName(std::filesystem::read_symlink("/proc/self/exe").string());
    InitialiseMainUnit();
    return WinMain();
}
