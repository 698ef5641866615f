// CMD.EXE stand-in, the command interpreter the programs run as
//   CMD.EXE /C line     run the line
//   CMD.EXE /K line     run the line, keeping a console open when there is a desktop
// The line may come as one argument or as several, which are joined with blanks.
#include <iostream>
#include <string>

#include "tools/cmd/interpreter.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "Usage: CMD.EXE /C line | /K line\n";
        return 1;
    }
    std::string line;
    for (int i = 2; i < argc; ++i) {
        line += (i > 2 ? " " : "") + std::string(argv[i]);
    }
    return cmd::RunSwitchAndLine(argv[1], line);
}
