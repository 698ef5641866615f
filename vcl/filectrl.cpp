/*
 * Implements the drive box, the folder list and the file list, with helpers for wildcard matching,
 * path normalising and attribute filtering. The folder list builds its items from the path
 * components followed by the sorted subfolders, remembers how many items belong to the path, and
 * pushes its folder into the linked file list whenever it moves. The file list reads a folder
 * through the masks and the attribute filter. While the owner or form is loading, both lists only
 * store the settings they receive, and Loaded does the reading once every property is set.
 */
#include "vcl/filectrl.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "vcl/streaming.h"

namespace {

bool SameLetter(char a, char b)
{
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// "*" any run of characters, "?" any one character, others without regard to case.
bool WildcardMatch(std::string_view name, std::string_view mask)
{
    // star remembers the last "*" seen and resume the name position from which it absorbs; on a
    // mismatch the star takes one more character and matching restarts just after it.
    std::size_t n = 0, m = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || (mask[m] != '*' && SameLetter(mask[m], name[n])))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            star = m++;
            resume = n;
        } else if (star != std::string_view::npos) {
            m = star + 1;
            // For "ab.txt" against "*.txt", the star takes "a", fails at "b", then takes "ab" and
            // the rest matches.
            n = ++resume;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

bool NameOrder(const std::string& a, const std::string& b)
{
    const int c = AnsiCompareText(a, b);
    // Case-insensitive order first; ties fall back to byte order, so names differing only in case
    // still get a fixed order.
    return c != 0 ? c < 0 : a < b;
}

bool OwnerIsLoading(const TComponent* owner)
{
    // Constructors use this to skip reading while a form is being read; Loaded reads instead.
    return owner && owner->InState(csLoading);
}

// An absolute folder from a path that may be relative to base.
std::string NormalFolder(const std::string& base, const std::string& path)
{
    std::filesystem::path p(path);
    if (p.is_relative()) p = std::filesystem::path(base) / p;
    std::string folder = p.lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// Moves current to the folder that path names; true when it moved. While the form
// is being read the folder is only noted, for the reading once the form is complete.
bool MoveToFolder(std::string& current, const std::string& path, bool loading)
{
    const std::string folder = NormalFolder(current, path);
    // While loading there is no existence check and no report of a move, so nothing is read until
    // Loaded.
    if (loading) {
        current = folder;
        return false;
    }
    // Existence is checked before comparing, so setting the current folder after it vanished still
    // raises.
    if (!platform::DirectoryExists(folder)) throw EInOutError("Path not found: " + folder);
    if (folder == current) return false;
    current = folder;
    return true;
}

std::string ChildPath(const std::string& folder, const std::string& name)
{
    // Avoids "//name" under the root.
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::vector<std::string> SplitMasks(const std::string& masks)
{
    // Starts with one empty part, so "" gives {""} and "*.txt;" ends with an empty mask;
    // MatchesMask rejects empty masks.
    std::vector<std::string> parts(1);
    for (char c : masks) {
        if (c == ';') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

bool Listed(const platform::DirEntry& e, const TFileType& filter)
{
    const auto has = [&filter](TFileAttr a) { return filter.count(a) != 0; };
    // Hidden and system exclusion comes before everything else, folders included.
    if ((e.hidden && !has(ftHidden)) || (e.system && !has(ftSystem))) return false;
    // A folder is listed by ftDirectory alone, whatever its other attributes.
    if (e.directory) return has(ftDirectory);
    return has(ftNormal) || (e.readOnly && has(ftReadOnly)) || (e.archive && has(ftArchive)) ||
           (e.hidden && has(ftHidden)) || (e.system && has(ftSystem));
}

}  // namespace

bool MatchesMask(const std::string& name, const std::string& mask)
{
    if (mask.empty()) return false;
    // Failing a direct match, a mask ending ".*" is tried without it, so "readme" matches
    // "readme.*" and "*.*" reduces to "*".
    if (WildcardMatch(name, mask)) return true;
    // "name.*" stands for the name with any extension or none.
    return mask.ends_with(".*") && WildcardMatch(name, std::string_view(mask).substr(0, mask.size() - 2));
}

// ---- TDriveComboBox ----

TDriveComboBox::TDriveComboBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 145, 19);
    SetColor(clWindow);
    SetTabStop(true);
    items_.Add("/");
    // The box holds only the root, shown as its text.
    SetText(items_[0]);
}

char TDriveComboBox::Drive() const
{
    return platform::CurrentDrive();
}

// ---- TDirectoryListBox ----

TDirectoryListBox::TDirectoryListBox(TComponent* owner)
    : TCustomListBox(owner), directory_(platform::CurrentDirectory())
{
    SetItemHeight(16);
    // Skipped while the owner is loading; Loaded rebuilds once the properties are read.
    if (!OwnerIsLoading(owner)) Rebuild();
}

void TDirectoryListBox::Loaded()
{
    TCustomListBox::Loaded();
    Rebuild();
    // A file list linked while loading got no folder from SetFileList, so it receives it here.
    if (fileList_) fileList_->SetDirectory(directory_);
}

char TDirectoryListBox::Drive() const
{
    return platform::CurrentDrive();
}

void TDirectoryListBox::Rebuild()
{
    std::vector<std::string> items{"/"};
    // The root, then each component below it; "/usr/lib" gives "/", "usr", "lib" and an openCount_
    // of 3.
    for (const auto& part : std::filesystem::path(directory_).relative_path()) items.push_back(part.string());
    openCount_ = static_cast<int>(items.size());
    std::vector<std::string> subfolders;
    for (const platform::DirEntry& e : platform::ListDirectory(directory_))
        if (e.directory && !e.hidden) subfolders.push_back(e.name);
    std::sort(subfolders.begin(), subfolders.end(), NameOrder);
    items.insert(items.end(), subfolders.begin(), subfolders.end());
    ResetItems(items);
    // Selects the folder shown, the last path item.
    SetItemIndex(openCount_ - 1);
    Changed(Prop::Directory);
}

void TDirectoryListBox::SetDirectory(const std::string& path)
{
    // Only a real move rebuilds; the same folder does nothing, and a missing folder raises from
    // MoveToFolder.
    if (MoveToFolder(directory_, path, InState(csLoading))) Update();
}

void TDirectoryListBox::SetFileList(TFileListBox* list)
{
    fileList_ = list;
    if (fileList_ && !InState(csLoading)) fileList_->SetDirectory(directory_);
}

void TDirectoryListBox::Update()
{
    Rebuild();
    if (fileList_) fileList_->SetDirectory(directory_);
    if (OnChange) OnChange(this);
}

std::string TDirectoryListBox::GetItemPath(int index) const
{
    const std::string item = Items().Get(index);
    // Items past the path are subfolders of the folder shown; path items rebuild their path from
    // the root by joining items 1 to index, so index 1 of "/usr/lib" gives "/usr".
    if (index >= openCount_) return ChildPath(directory_, item);
    std::string path = "/";
    for (int i = 1; i <= index; ++i) path = ChildPath(path, Items()[i]);
    return path;
}

void TDirectoryListBox::UserOpenItem(int index)
{
    UserAction([this, index] { SetDirectory(GetItemPath(index)); });
}

// ---- TFileListBox ----

TFileListBox::TFileListBox(TComponent* owner) : TCustomListBox(owner), directory_(platform::CurrentDirectory())
{
    if (!OwnerIsLoading(owner)) ReadFolder();
}

void TFileListBox::Loaded()
{
    TCustomListBox::Loaded();
    ReadFolder();
}

char TFileListBox::Drive() const
{
    return platform::CurrentDrive();
}

void TFileListBox::ReadFolder()
{
    const std::vector<std::string> masks = SplitMasks(mask_);
    std::vector<std::string> names;
    for (const platform::DirEntry& e : platform::ListDirectory(directory_)) {
        if (!Listed(e, fileType_)) continue;
        // An entry needs to match at least one mask; masks test the bare name, before folders get
        // brackets.
        if (std::none_of(masks.begin(), masks.end(), [&e](const std::string& m) { return MatchesMask(e.name, m); }))
            continue;
        names.push_back(e.directory ? "[" + e.name + "]" : e.name);
    }
    std::sort(names.begin(), names.end(), NameOrder);
    ResetItems(names);
    // Reset so that the next click runs OnChange even at an index clicked before the reading.
    lastIndex_ = -1;
}

void TFileListBox::ReadAndNotify()
{
    ReadFolder();
    if (OnChange) OnChange(this);
}

void TFileListBox::Update()
{
    ReadAndNotify();
}

void TFileListBox::SetDirectory(const std::string& path)
{
    if (MoveToFolder(directory_, path, InState(csLoading))) ReadAndNotify();
}

void TFileListBox::SetMask(const std::string& mask)
{
    // An unchanged mask does not read the folder again; Update does so unconditionally.
    if (mask == mask_) return;
    mask_ = mask;
    // While loading the mask is only stored; Loaded reads with it.
    if (!InState(csLoading)) ReadAndNotify();
}

void TFileListBox::SetFileType(const TFileType& v)
{
    if (v == fileType_) return;
    fileType_ = v;
    if (!InState(csLoading)) ReadAndNotify();
}

void TFileListBox::Click()
{
    TCustomListBox::Click();
    // OnChange runs only when the click made a different item current than the last click did.
    if (ItemIndex() == lastIndex_) return;
    lastIndex_ = ItemIndex();
    if (OnChange) OnChange(this);
}

// ---- registration ----

namespace vcl {

void RegisterFileCtrls()
{
    RegisterClass({"TDriveComboBox", "TWinControl", [](TComponent* o) { return new TDriveComboBox(o); },
                   {{"DirList", RefProp(&TDriveComboBox::SetDirList)},
                    {"OnChange", EventProp(&TDriveComboBox::OnChange)}}});
    RegisterClass({"TDirectoryListBox", "TWinControl", [](TComponent* o) { return new TDirectoryListBox(o); },
                   {{"ItemHeight", IntProp(&TDirectoryListBox::SetItemHeight)},
                    {"FileList", RefProp(&TDirectoryListBox::SetFileList)},
                    {"OnChange", EventProp(&TDirectoryListBox::OnChange)}}});
    RegisterClass(
        {"TFileListBox", "TWinControl", [](TComponent* o) { return new TFileListBox(o); },
         {{"ItemHeight", IntProp(&TFileListBox::SetItemHeight)},
          {"MultiSelect", BoolProp(&TFileListBox::SetMultiSelect)},
          {"Mask", StrProp(&TFileListBox::SetMask)},
          {"FileType", SetProp(&TFileListBox::SetFileType,
                               TEnumNames<TFileAttr>{{"ftReadOnly", ftReadOnly}, {"ftHidden", ftHidden},
                                                     {"ftSystem", ftSystem}, {"ftVolumeID", ftVolumeID},
                                                     {"ftDirectory", ftDirectory}, {"ftArchive", ftArchive},
                                                     {"ftNormal", ftNormal}})},
          {"OnChange", EventProp(&TFileListBox::OnChange)}}});
}

}  // namespace vcl
