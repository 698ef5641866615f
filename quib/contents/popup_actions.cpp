// The pop-up actions of the contents grids. Each borrows the window's own command
// machinery: it puts the grid row's file name or chapter number into the mask
// edit, checks the command it needs and runs it as a double click on the command
// would, then puts the masks back. "Open" also starts the extracted file.
//
// A file row's name goes to JAR32 as the archive stores it, not as the grid shows
// it upper-cased: on this platform "A.TXT" and "a.txt" are two files, and JAR32
// takes a name that equals a stored name byte for byte as that file alone, never
// as a mask ("a?.txt" beside "ab.txt").
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/environment.h"
#include "platform/own_folder.h"
#include "platform/process.h"
#include "quib/listing/archive_listing.h"
#include "quib/listing/file_grid.h"
#include "quib/window/main.h"
#include "vcl/grids.h"

namespace {

namespace fs = std::filesystem;

// The command runs with the given mask in place of the masks shown, which come
// back afterwards. Whatever the run raises is dropped: the run's own boxes have
// told the person how it went.
template <class Run>
void WithContentMask(TEdit& masks, const AnsiString& mask, Run run)
{
    const AnsiString kept = masks.Text();
    masks.SetText(mask);
    try {
        run();
    } catch (const std::exception&) {
    }
    masks.SetText(kept);
}

// The parts of a stored name between its "/".
std::vector<AnsiString> NameParts(const AnsiString& name)
{
    std::vector<AnsiString> parts;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        parts.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Whether the resolved path lies inside the resolved root.
bool Inside(const fs::path& root, const fs::path& path)
{
    return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

// The entries of the folder that a part of a stored name may stand for. JAR32
// writes the stored spelling, yet every spelling of the part counts, so that no
// entry that differs only in case can lead the file out either. Links are among
// them, whether they lead anywhere or not.
std::vector<fs::path> Spellings(const fs::path& folder, const AnsiString& part)
{
    std::vector<fs::path> found;
    const AnsiString wanted = AnsiUpperCase(part);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (AnsiUpperCase(entry->path().filename().string()) == wanted) found.push_back(entry->path());
    return found;
}

// Whether a folder or file on the way, in any spelling, resolves outside the
// root: a link inside the temporary folder that leads out of it, or one that
// leads nowhere, through which the extraction would make its target wherever it
// points. Parts not there yet are made inside.
bool ResolvesOutside(const fs::path& root, const fs::path& folder, std::span<const AnsiString> parts)
{
    if (parts.empty()) return false;
    if (parts.front().empty() || parts.front() == ".") return ResolvesOutside(root, folder, parts.subspan(1));
    for (const fs::path& entry : Spellings(folder, parts.front())) {
        std::error_code error;
        const fs::path real = fs::canonical(entry, error);
        if (error || !Inside(root, real) || ResolvesOutside(root, real, parts.subspan(1))) return true;
    }
    return false;
}

// A name stored with a leading "/" or a ".." part would name a file outside the
// folder it is extracted into; so would a name whose way there passes a link
// that leads out.
bool LeavesFolder(const AnsiString& folder, const AnsiString& name)
{
    const std::vector<AnsiString> parts = NameParts(name);
    if (name.starts_with('/') || std::find(parts.begin(), parts.end(), "..") != parts.end()) return true;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    return !error && ResolvesOutside(root, root, parts);
}

// The interpreter has no way to write a double quote inside a quoted name.
bool CannotBeQuoted(const AnsiString&, const AnsiString& name) { return name.find('"') != AnsiString::npos; }

struct RefusedName {
    bool (*refuses)(const AnsiString& folder, const AnsiString& name);
    const char* reason;
};

constexpr RefusedName kRefusedNames[] = {
    {LeavesFolder, "\" leads outside the temporary folder."},
    {CannotBeQuoted, "\" holds a double quote, which cannot be passed on to Notepad."},
};

void RefuseOpen(const AnsiString& why)
{
    Application->MessageBox(why + "\nThe file is neither extracted nor opened.", "Error", MB_ICONSTOP | MB_OK);
}

// Refuses, with a box, a name that "Open" cannot extract into the folder and
// open safely.
bool OpenRefused(const AnsiString& folder, const AnsiString& name)
{
    for (const RefusedName& rule : kRefusedNames) {
        if (!rule.refuses(folder, name)) continue;
        RefuseOpen("The file name \"" + name + rule.reason);
        return true;
    }
    return false;
}

struct RefusedFolder {
    platform::OwnFolder state;
    const char* reason;
};

constexpr RefusedFolder kRefusedFolders[] = {
    {platform::OwnFolder::CannotCreate, "\" cannot be created."},
    {platform::OwnFolder::NotAFolder, "\" is a link or a file, not a folder."},
    {platform::OwnFolder::OtherOwner, "\" belongs to another user."},
    {platform::OwnFolder::OpenToOthers, "\" can be written by other users."},
};

// TEMP names the folder the person chose. Without it the folder is this user's
// own in the platform's temporary folder, made when missing: "Open" starts what
// stands there under the file's name, which in a folder others can write in may
// be a file another user put there. A folder that is not this user's alone is
// refused with a box.
std::optional<AnsiString> TemporaryFolder()
{
    const AnsiString temp = platform::GetEnv("TEMP").value_or("");
    if (!temp.empty()) return temp;
    const AnsiString folder = platform::UserTempFolder("quib");
    const platform::OwnFolder state = platform::MakeOwnFolder(folder);
    for (const RefusedFolder& refused : kRefusedFolders) {
        if (refused.state != state) continue;
        RefuseOpen("The temporary folder \"" + folder + refused.reason);
        return std::nullopt;
    }
    return folder;
}

// A regular file at a path, and when it last changed: a file the run wrote is a
// new file there or one changed since, where a file that stood there before and
// was not written (JAR32 skips a file that exists unless told to overwrite it)
// keeps both.
struct FileStamp {
    dev_t device;
    ino_t inode;
    std::int64_t changedSeconds;
    long changedNanoseconds;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const AnsiString& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
}

// The output switch as "Open" found it, and what a run stores of it: the run
// sends the file to the temporary folder, and the page, the command's switch set
// and the mark of the last altered command then show what they showed before, so
// no later run asks about switches the person never changed.
class KeptOutputSwitch {
public:
    KeptOutputSwitch(TFormMain& form, int command)
        : form_(form), command_(command), ticked_(form.chOutput->Checked()), text_(form.edOutput->Text()),
          switchSet_(SwitchSets[command]), lastAltered_(LastAlteredCommand)
    {
    }
    void PutBack() const
    {
        form_.chOutput->SetChecked(ticked_);
        form_.edOutput->SetText(text_);
        SwitchSets[command_] = switchSet_;
        LastAlteredCommand = lastAltered_;
    }

private:
    TFormMain& form_;
    int command_;
    bool ticked_;
    AnsiString text_;
    AnsiString switchSet_;
    int lastAltered_;
};

// A file that is no program opens in Notepad; the interpreter returns without
// waiting for it. The path is quoted, so none of its characters is command syntax.
void StartOrShowInNotepad(const AnsiString& path)
{
    if (platform::StartWait({path}).code == -1) platform::RunCommandLine("START /B NOTEPAD \"" + path + "\"");
}

}  // namespace

void TFormMain::RegisterPopupHandlers()
{
    Handlers(VCL_HANDLER(FileOpenClick),
             VCL_HANDLER(FileExtractClick),
             VCL_HANDLER(ChapterDeleteClick),
             VCL_HANDLER(FileDeleteClick));
}

// Extracts the file of the current row with its stored path into the temporary
// folder, then starts it. Extract Full Path stays the checked command.
// Only the file this run wrote is started: one that stood in the folder before,
// left there by an earlier "Open", may be another archive's file of that name.
void TFormMain::FileOpenClick(TObject* Sender)
{
    const AnsiString name = StoredNameOfRow(*stFile, stFile->Row());
    const std::optional<AnsiString> folder = TemporaryFolder();
    if (!folder || OpenRefused(*folder, name)) return;
    const AnsiString path = *folder + "/" + name;
    const std::optional<FileStamp> before = StampOf(path);
    raCommandFull->SetChecked(true);
    const KeptOutputSwitch kept(*this, CommandIndex());
    chOutput->SetChecked(true);
    edOutput->SetText(*folder);
    WithContentMask(*edContentMask, platform::QuotedWord(name), [this, Sender] { buGoClick(Sender); });
    kept.PutBack();
    const std::optional<FileStamp> after = StampOf(path);
    if (!after || after == before) {
        Application->MessageBox("The file \"" + name + "\" was not extracted into the temporary folder, so it is not opened.",
                                "Error", MB_ICONSTOP | MB_OK);
        return;
    }
    StartOrShowInNotepad(path);
}

void TFormMain::FileExtractClick(TObject* Sender)
{
    const AnsiString name = StoredNameOfRow(*stFile, stFile->Row());
    WithContentMask(*edContentMask, platform::QuotedWord(name), [this, Sender] {
        raCommandExtract->SetChecked(true);
        buGoClick(Sender);
    });
}

// The chapter number as the grid shows it. The archive is listed once more
// whether the run succeeded or not.
void TFormMain::ChapterDeleteClick(TObject* Sender)
{
    const AnsiString chapter = stChapter->Cells(colChapterNumber, stChapter->Row());
    WithContentMask(*edContentMask, chapter, [this, Sender] {
        raCommandDeleteChapter->SetChecked(true);
        buGoClick(Sender);
        LoadContents();
    });
}

// Published for a "Delete" of the file grid's pop-up menu, which has no such item:
// no control or menu item reaches it, and it does nothing.
void TFormMain::FileDeleteClick(TObject*) {}
