#pragma once
// The drive box, the folder list and the file list. This system has one root and
// no drive letters: there is one drive, the current one of the platform layer, and
// a drive other than that one cannot be chosen, so drive changes never happen.
// Folders are absolute paths with "/" between names and no "/" at the end (but
// for the root itself).
#include <set>
#include <string>

#include "vcl/listbox.h"

// ftVolumeID names the volume label, which this system does not have.
enum TFileAttr { ftReadOnly, ftHidden, ftSystem, ftVolumeID, ftDirectory, ftArchive, ftNormal };
using TFileType = std::set<TFileAttr>;

class TDirectoryListBox;
class TFileListBox;

class TDriveComboBox : public TWinControl {
public:
    explicit TDriveComboBox(TComponent* owner);
    std::string ClassName() const override { return "TDriveComboBox"; }
    // The one entry of the box.
    const TStringList& Items() const { return items_; }
    char Drive() const;
    // The one drive is always the drive shown and any other letter names no drive,
    // so this changes nothing and runs no OnChange.
    void SetDrive(char) {}
    // The folder list that a change of drive would move; with one drive it is
    // never moved.
    TDirectoryListBox* DirList() const { return dirList_; }
    void SetDirList(TDirectoryListBox* list) { dirList_ = list; }

    TNotifyEvent OnChange;

private:
    TStringList items_;
    TDirectoryListBox* dirList_ = nullptr;
};

// The folders of the path from the root down, then the subfolders of the folder
// shown (hidden ones left out), sorted by name without regard to case.
class TDirectoryListBox : public TCustomListBox {
public:
    explicit TDirectoryListBox(TComponent* owner);
    std::string ClassName() const override { return "TDirectoryListBox"; }

    const std::string& Directory() const { return directory_; }
    // A relative path is taken from the folder shown. A different folder rebuilds
    // the list, moves the linked file list there and runs OnChange; a folder that
    // does not exist raises EInOutError "Path not found: <path>".
    void SetDirectory(const std::string& path);
    char Drive() const;
    // One drive: see TDriveComboBox::SetDrive.
    void SetDrive(char) {}
    TFileListBox* FileList() const { return fileList_; }
    void SetFileList(TFileListBox* list);
    // Rebuilds the list unconditionally and runs OnChange.
    void Update();

    // The folder that item stands for; "List index out of bounds (%d)" outside.
    std::string GetItemPath(int index) const;
    // How many items are the folders of the path, the root included; the folder
    // shown is the last of them.
    int OpenCount() const { return openCount_; }

    TNotifyEvent OnChange;

    // The person opens the folder of an item (a double click).
    void UserOpenItem(int index);

protected:
    void Loaded() override;

private:
    void Rebuild();
    std::string directory_;
    int openCount_ = 0;
    TFileListBox* fileList_ = nullptr;
};

// The entries of a folder that match the mask and the attribute filter, sorted by
// name without regard to case; folders are shown as "[name]".
class TFileListBox : public TCustomListBox {
public:
    explicit TFileListBox(TComponent* owner);
    std::string ClassName() const override { return "TFileListBox"; }

    // Setting a different folder, mask or filter reads the folder again; as with
    // the folder list, a folder that does not exist raises EInOutError.
    const std::string& Directory() const { return directory_; }
    void SetDirectory(const std::string& path);
    char Drive() const;
    // One drive: see TDriveComboBox::SetDrive.
    void SetDrive(char) {}
    // Masks separated by ";", each with "*" and "?" and matched without regard to
    // case; "name.*" also matches "name" without an extension, so "*.*" matches
    // every name. An empty mask matches nothing.
    const std::string& Mask() const { return mask_; }
    void SetMask(const std::string& mask);
    // Which entries are listed: a hidden entry (its name starts with ".") only with
    // ftHidden and a system one only with ftSystem; beyond that a folder with
    // ftDirectory, and a file with ftNormal or with an attribute the filter names.
    const TFileType& FileType() const { return fileType_; }
    void SetFileType(const TFileType& v);
    // Reads the folder again unconditionally.
    void Update();

    // Runs after every reading of the folder, and after a click that made another
    // item current.
    TNotifyEvent OnChange;

    void Click() override;

protected:
    void Loaded() override;

private:
    void ReadFolder();
    void ReadAndNotify();
    std::string directory_;
    std::string mask_ = "*.*";
    TFileType fileType_ = {ftNormal};
    int lastIndex_ = -1;
};

// True when the name matches one mask of the kind TFileListBox::Mask describes.
bool MatchesMask(const std::string& name, const std::string& mask);

namespace vcl {
void RegisterFileCtrls();
}
