/*
 * Before a list file is written, each name selected in the file list is checked for a line feed or
 * carriage return; the first such name stops the run with a box that shows it on one line, each
 * break replaced by its mark.
 */
#include "quib/commands/list_file_names.h"

#include "vcl/forms.h"

namespace {

constexpr const char* kNotRunCaption = "Error executing Jar";

struct LineBreak {
    char character;
    const char* shown;
};

// Both the check and the shown name read this one table, so a break added here is refused and
// marked alike.
constexpr LineBreak kLineBreaks[] = {
    {'\n', "<LF>"},
    {'\r', "<CR>"},
};

const LineBreak* LineBreakOf(char c)
{
    for (const LineBreak& lineBreak : kLineBreaks) {
        if (lineBreak.character == c) return &lineBreak;
    }
    return nullptr;
}

bool HoldsLineBreak(const AnsiString& name)
{
    for (const char c : name) {
        if (LineBreakOf(c)) return true;
    }
    return false;
}

// The name on one line of the box, each break shown by its mark.
AnsiString Shown(const AnsiString& name)
{
    AnsiString shown;
    for (const char c : name) {
        const LineBreak* lineBreak = LineBreakOf(c);
        // Other characters pass through as they are: "a\nb" shows as "a<LF>b".
        shown += lineBreak ? AnsiString(lineBreak->shown) : AnsiString(1, c);
    }
    return shown;
}

AnsiString RefusalText(const AnsiString& folder, const AnsiString& name)
{
    return "The file\n" + folder + "/" + Shown(name) +
           "\nhas a line break in its name, which the list file cannot hold: JAR32 would read it as other "
           "names.\n\nJAR32 was not started, so that it does not work on files you did not select.";
}

}  // namespace

bool ListFileHoldsSelectedNames(const TFileListBox& files, const AnsiString& folder)
{
    for (int index = 0; index < files.Count(); ++index) {
        const AnsiString& name = files.Items()[index];
        // Unselected names are skipped even with a break, as the list file never receives them.
        if (!files.Selected(index) || !HoldsLineBreak(name)) continue;
        Application->MessageBox(RefusalText(folder, name), kNotRunCaption, MB_ICONSTOP | MB_OK);
        return false;
    }
    return true;
}
