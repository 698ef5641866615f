// The list file: the names selected in the Selection page's file list, one per
// line, each ending in CR LF, for JAR32 to read as "!" and the file's name.
#include "common/keyvalue/text_file.h"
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

// A list that cannot be written is not reported: the run goes on without it, and
// the list the file held before, if any, stays whole.
void TFormMain::UpdateList()
{
    std::string text;
    for (int index = 0; index < FileList->Count(); ++index) {
        if (FileList->Selected(index)) text += FileList->Items()[index] + "\r\n";
    }
    keyvalue::WriteTextFile(ListFilePath(Directory->Directory(), edContentList->Text()), text);
}
