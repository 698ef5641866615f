#include "quib/files/search_window.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"

TFormSearch* FormSearch = nullptr;
AnsiString FoundPath;

namespace {

constexpr const char* kProgramToFind = "jar32.exe";

bool NameContains(const AnsiString& name, const AnsiString& upperPart)
{
    return AnsiUpperCase(name).find(upperPart) != AnsiString::npos;
}

// A link to a folder is not gone into: from the root of this system such links
// lead back up the tree (the process folders link to "/"), and the search would
// never end.
bool IsFolderToEnter(const AnsiString& folder, const platform::DirEntry& entry)
{
    std::error_code error;
    return entry.directory && !std::filesystem::is_symlink(folder + entry.name, error);
}

}  // namespace

TFormSearch::TFormSearch(TComponent* Owner) : TForm(Owner)
{
    Fields(VCL_FIELD(Label1),
           VCL_FIELD(GroupBox1),
           VCL_FIELD(laSearch),
           VCL_FIELD(buSearch),
           VCL_FIELD(buContinue));
    Handlers(VCL_HANDLER(buSearchClick));
    LoadFromResource("TFORMSEARCH");
}

// One search per window: the search button stays disabled, and the continue
// button says whether the user must now point at the program.
void TFormSearch::buSearchClick(TObject*)
{
    buSearch->SetEnabled(false);
    buSearch->SetDefault(false);
    Repaint();
    FoundPath = FindFile(kProgramToFind);
    // The Retry kind gave the window a modal result; it stays open.
    SetModalResult(mrNone);
    if (FoundPath.empty()) buContinue->SetCaption("&Manual Search");
    Repaint();
    buContinue->SetEnabled(true);
    buContinue->SetDefault(true);
    Repaint();
}

AnsiString TFormSearch::FindFile(const AnsiString& Name)
{
    return SearchDirectory(SearchRoot, Name);
}

// Depth first, in the order the file system lists the entries; files and folders
// match alike when their name contains the name sought, in any case.
AnsiString TFormSearch::SearchDirectory(const AnsiString& Folder, const AnsiString& Name)
{
    laSearch->SetCaption(Folder);
    Repaint();
    const AnsiString upperName = AnsiUpperCase(Name);
    for (const platform::DirEntry& entry : platform::ListDirectory(Folder)) {
        if (NameContains(entry.name, upperName)) return Folder + entry.name;
        if (!IsFolderToEnter(Folder, entry)) continue;
        const AnsiString found = SearchDirectory(Folder + entry.name + "/", Name);
        if (!found.empty()) return found;
    }
    return "";
}
