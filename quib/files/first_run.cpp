// The first run, marked by a missing logo bitmap: JAR32.EXE is located (on the
// PATH, by the search window, or by the user) and unpacks the logo from the
// archive "BitMap" beside the program.
#include <memory>

#include "platform/files.h"
#include "platform/process.h"
#include "quib/window/folder_of.h"
#include "quib/window/hour_glass.h"
#include "quib/window/main.h"
#include "quib/files/search_window.h"

namespace {

constexpr const char* kLogoName = "Nuv.BMP";
constexpr const char* kLogoArchive = "BitMap";
constexpr const char* kProgramName = "JAR32.EXE";
constexpr const char* kProgramFilter = "JAR32.EXE|JAR32.EXE";
constexpr const char* kCaption = "First Time Execution";
constexpr const char* kOnPathText = "JAR32.EXE has been located on the path.\nPreparing Quib to run for the first time...";
constexpr const char* kNotFoundText =
    "JAR32.EXE was not found\nat the specified location.\nQuib will terminate.\nPlease install Jar and try again.";

constexpr int kPollMilliseconds = 100;
// JAR32 writes the bitmap within moments. When it cannot run, or the archive
// holds no bitmap, the file never comes: after half a minute the start goes on
// without it, and the splash window reports the missing bitmap.
constexpr int kMostPolls = 300;

bool HoldsProgram(const AnsiString& folder)
{
    return platform::FileExists(folder + "/" + kProgramName);
}

// The folder of what the search window found; empty when nothing was found or
// the user went on without a search.
AnsiString FolderFromSearch()
{
    Application->CreateForm(FormSearch);
    const std::unique_ptr<TFormSearch> window(FormSearch);
    FormSearch->ShowModal();
    FormSearch = nullptr;
    return FolderOf(FoundPath);
}

// The search matches any name containing the program's, so a folder it found is
// taken only when JAR32.EXE itself stands in it; otherwise the user is asked.
bool LocateProgram(TFormMain& form)
{
    const AnsiString found = FolderFromSearch();
    form.edPath->SetText(HoldsProgram(found) ? found : AnsiString());
    if (form.edPath->Text().empty()) form.edPath->SetText(form.GetPath(kProgramFilter, form.edPath->Text()));
    return HoldsProgram(form.edPath->Text());
}

// The program directory stays the current folder afterwards. There are no drive
// letters here, so no drive is made current.
void UnpackLogo(const AnsiString& program)
{
    platform::SetCurrentDirectory(FolderOf(ExeName));
    const HourGlassCursor wait;
    platform::StartDetached({program, "e", "\"" + ExtractFilePath(ExeName) + kLogoArchive + "\""});
    WaitForFile(kLogoName);
}

}  // namespace

void WaitForFile(const AnsiString& FileName)
{
    for (int poll = 0; poll < kMostPolls; ++poll) {
        const bool complete = platform::CanOpenDenyingWrites(FileName);
        platform::Sleep(kPollMilliseconds);
        if (complete) return;
    }
}

void TFormMain::FirstTime()
{
    if (platform::FileExists(ExtractFilePath(ExeName) + kLogoName)) return;
    if (platform::StartDetached({kProgramName}).code == 0) {
        Application->MessageBox(kOnPathText, kCaption, MB_OK | MB_ICONEXCLAMATION);
        UnpackLogo(kProgramName);
        return;
    }
    if (!LocateProgram(*this)) {
        Application->MessageBox(kNotFoundText, kCaption, MB_OK | MB_ICONSTOP);
        Application->Terminate();
        return;
    }
    UnpackLogo(GetProgram());
}
