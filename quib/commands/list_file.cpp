// The list file: the names selected in the Selection page's file list, one per
// line, each ending in CR LF, for JAR32 to read as "!" and the file's name.
#include <fstream>

#include "quib/window/main.h"
#include "vcl/filectrl.h"

namespace {

// JAR32 resolves the name in the folder it runs in, the Selection page's folder;
// a name with a folder of its own is read there, so it is written there too.
AnsiString ListFilePath(const AnsiString& folder, const AnsiString& name)
{
    return !name.empty() && name.front() == '/' ? name : folder + "/" + name;
}

}  // namespace

void TFormMain::UpdateList()
{
    std::ofstream list(ListFilePath(Directory->Directory(), edContentList->Text()), std::ios::binary | std::ios::trunc);
    for (int index = 0; index < FileList->Count(); ++index) {
        if (FileList->Selected(index)) list << FileList->Items()[index] << "\r\n";
    }
}
