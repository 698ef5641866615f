#pragma once
// A program's main window, made once per run as the program makes it at start
// (the splash window's drawing makes it too slow to make for every input); each
// input is then read into it, as a user loads one file after another. Each
// program names its own window class, global reference and unit start:
//     fuzz::MainWindow<TFormMain, FormMain, InitialiseMainUnit>("Quib")
// The window lives to the end of the run, like the program's own.
#include <string>

#include "fuzz/support/program_folder.h"
#include "vcl/forms.h"

namespace fuzz {

template <class Form, Form*& reference, void (*initialiseUnit)()>
Form& MainWindow(const std::string& programName)
{
    static Form* const window = [&programName] {
        ProgramFolder(programName);
        initialiseUnit();
        Application->CreateForm(reference);
        return reference;
    }();
    return *window;
}

}  // namespace fuzz
