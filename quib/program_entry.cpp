// The program Quib: the real windows, the program's own path, then the entry
// routine with the words after the program name joined by blanks.
#include <QApplication>
#include <filesystem>

#include "platform/file_size_signal.h"
#include "quib/listing/allocator_setting.h"
#include "quib/window/main.h"
#include "vcl/qt/install.h"

namespace {

AnsiString WordsAfterProgramName(int argc, char** argv)
{
    AnsiString line;
    for (int i = 1; i < argc; ++i) line += (i > 1 ? " " : "") + AnsiString(argv[i]);
    return line;
}

}  // namespace

int main(int argc, char** argv)
{
    platform::IgnoreFileSizeSignal();
    // For the whole process, window included: a second listing gives the first one's
    // big blocks back.
    ReturnBigBlocksWhenFreed();
    QApplication app(argc, argv);
    vclqt::Install(app);
    Application->SetExeName(std::filesystem::read_symlink("/proc/self/exe").string());
    InitialiseMainUnit();
    return WinMain(WordsAfterProgramName(argc, argv));
}
