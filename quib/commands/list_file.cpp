// The list file: the names selected in the Selection page's file list, one per
// line, each ending in CR LF, for JAR32 to read as "!" and the file's name.
#include "common/save_failure.h"
#include "platform/files.h"
#include "quib/window/main.h"
#include "vcl/filectrl.h"

namespace {

constexpr const char* kNotRunCaption = "Error executing Jar";

// JAR32 resolves the name in the folder it runs in, the Selection page's folder;
// a name with a folder of its own is read there, so it is written there too.
AnsiString ListFilePath(const AnsiString& folder, const AnsiString& name)
{
    return !name.empty() && name.front() == '/' ? name : folder + "/" + name;
}

AnsiString NotWrittenText(const AnsiString& path, const platform::SaveResult& result)
{
    const AnsiString why = SaveFailureSentence(result);
    return "Cannot write the list file\n" + path + (why.empty() ? "" : "\n" + why) +
           "\n\nJAR32 was not started, so that it does not work on the names the file held before.";
}

}  // namespace

// JAR32 reads the list from the file, so a list that could not be written stops the
// run: the file holds the list before, if any, whole, and the person is told why.
bool TFormMain::UpdateList()
{
    std::string text;
    for (int index = 0; index < FileList->Count(); ++index) {
        if (FileList->Selected(index)) text += FileList->Items()[index] + "\r\n";
    }
    const AnsiString path = ListFilePath(Directory->Directory(), edContentList->Text());
    const platform::SaveResult result = platform::SaveWholeFile(path, text);
    if (result == platform::SaveResult::Saved) return true;
    Application->MessageBox(NotWrittenText(path, result), kNotRunCaption, MB_ICONSTOP | MB_OK);
    return false;
}
