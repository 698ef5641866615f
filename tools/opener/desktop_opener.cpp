// EXPLORER.EXE and NOTEPAD stand-ins: open the given file, or without one the
// current folder, with the desktop's opener. Without a desktop (no DISPLAY, or no
// xdg-open) they do nothing and succeed, as there is no window to show.
#include <string>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/process.h"

int main(int argc, char** argv) {
    const std::string opener = platform::FindOnPath("xdg-open");
    if (platform::GetEnv("DISPLAY").value_or("").empty() || opener.empty()) {
        return 0;
    }
    const std::string target = argc > 1 ? argv[1] : platform::CurrentDirectory();
    // Quoted so that the start's splitting keeps a name with blanks one word.
    return platform::StartWait({opener, "\"" + target + "\""}).code == 0 ? 0 : 1;
}
