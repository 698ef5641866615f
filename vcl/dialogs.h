#pragma once
// The open, save and colour dialogs. Each keeps its settings between uses and asks
// the person through Application->Interaction().
#include <set>
#include <string>

#include "vcl/classes.h"
#include "vcl/graphics.h"
#include "vcl/interaction.h"
#include "vcl/string_list.h"

enum TOpenOption { ofAllowMultiSelect, ofFileMustExist, ofOverwritePrompt };
using TOpenOptions = std::set<TOpenOption>;

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}
    std::string ClassName() const override { return "TOpenDialog"; }

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& v) { title_ = v; }
    // "description|mask|description|mask"; a mask may hold several separated by ";".
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& v) { filter_ = v; }
    // 1-based; the pair the person confirmed last stays chosen for the next use.
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int v) { filterIndex_ = v; }
    // The folder shown when FileName holds none.
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& v) { initialDir_ = v; }
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& v) { fileName_ = v; }
    // Given without the dot; added to a chosen name that has no extension.
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const std::string& v) { defaultExt_ = v; }
    const TOpenOptions& Options() const { return options_; }
    void SetOptions(const TOpenOptions& v) { options_ = v; }
    // Every file chosen, FileName first.
    const TStringList& Files() const { return files_; }

    // True when the person confirmed; FileName, Files and FilterIndex then hold
    // the choice. A cancel changes nothing.
    bool Execute();

protected:
    virtual FileDialogKind Kind() const { return FileDialogKind::Open; }

private:
    std::string WithDefaultExt(const std::string& path) const;
    std::string title_;
    std::string filter_;
    int filterIndex_ = 1;
    std::string initialDir_;
    std::string fileName_;
    std::string defaultExt_;
    TOpenOptions options_;
    TStringList files_;
};

class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}
    std::string ClassName() const override { return "TSaveDialog"; }

protected:
    FileDialogKind Kind() const override { return FileDialogKind::Save; }
};

enum TColorDialogOption { cdFullOpen };
using TColorDialogOptions = std::set<TColorDialogOption>;

class TColorDialog : public TComponent {
public:
    explicit TColorDialog(TComponent* owner) : TComponent(owner) {}
    std::string ClassName() const override { return "TColorDialog"; }

    TColor Color() const { return color_; }
    void SetColor(TColor v) { color_ = v; }
    // Sixteen texts "ColorA=00BBGGRR" to "ColorP=00BBGGRR", eight hexadecimal
    // digits; an entry that is missing is white. EConvertError at Execute for a
    // value that is not hexadecimal.
    TStringList& CustomColors() { return customColors_; }
    const TStringList& CustomColors() const { return customColors_; }
    // cdFullOpen: the custom-colour half of the dialog is shown at once.
    const TColorDialogOptions& Options() const { return options_; }
    void SetOptions(const TColorDialogOptions& v) { options_ = v; }

    // True when the person confirmed; Color and CustomColors then hold the
    // choice. A cancel changes nothing.
    bool Execute();

private:
    TColor color_ = clBlack;
    TStringList customColors_;
    TColorDialogOptions options_;
};

namespace vcl {
void RegisterDialogs();
}
