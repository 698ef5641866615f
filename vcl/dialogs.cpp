/*
 * Runs the file and colour dialogs through the application's Interaction layer. Execute copies the
 * dialog's properties into a request and, when the answer is accepted, writes the answer back into
 * the dialog's fields; a cancelled answer leaves them as they were. RegisterDialogs enters the
 * three dialog classes and their streamed properties into the class registry, with TSaveDialog
 * registered under TOpenDialog and no properties of its own.
 */
#include "vcl/dialogs.h"

#include <algorithm>
#include <vector>

#include "vcl/forms.h"
#include "vcl/streaming.h"

namespace {

constexpr int kCustomColorCount = 16;

std::string CustomColorName(int index)
{
    // Index 0 gives "ColorA" and index 15 gives "ColorP", the names of the name=value lines in
    // CustomColors.
    return std::string("Color") + static_cast<char>('A' + index);
}

}  // namespace

// ---- TOpenDialog ----

std::string TOpenDialog::WithDefaultExt(const std::string& path) const
{
    // A path that already has an extension, or a dialog with no default extension, is returned
    // unchanged; "notes" with DefaultExt "txt" becomes "notes.txt".
    if (defaultExt_.empty() || !ExtractFileExt(path).empty()) return path;
    return path + "." + defaultExt_;
}

bool TOpenDialog::Execute()
{
    FileDialogRequest request;
    request.kind = Kind();
    request.title = title_;
    request.filter = filter_;
    request.filterIndex = filterIndex_;
    request.initialDir = initialDir_;
    request.fileName = fileName_;
    request.defaultExt = defaultExt_;
    request.multiSelect = options_.count(ofAllowMultiSelect) != 0;
    request.mustExist = options_.count(ofFileMustExist) != 0;
    request.overwritePrompt = options_.count(ofOverwritePrompt) != 0;
    const FileDialogAnswer answer = Application->Interaction().FileDialog(request);
    // A cancel or an empty selection leaves Files, FileName and FilterIndex untouched.
    if (!answer.accepted || answer.files.empty()) return false;
    files_.Clear();
    for (const std::string& f : answer.files) files_.Add(WithDefaultExt(f));
    // FileName is the first selected file, after the default extension has been added.
    fileName_ = files_[0];
    filterIndex_ = answer.filterIndex;
    return true;
}

// ---- TColorDialog ----

bool TColorDialog::Execute()
{
    ColorDialogRequest request;
    request.color = color_;
    request.fullOpen = options_.count(cdFullOpen) != 0;
    for (int i = 0; i < kCustomColorCount; ++i) {
        const std::string value = customColors_.Values(CustomColorName(i));
        // A name with no value is sent as clWhite; a present value gets the "$" prefix before
        // StrToInt, matching the eight hex digits that %.8X writes below.
        request.customColors.push_back(value.empty() ? clWhite : StrToInt("$" + value));
    }
    const ColorDialogAnswer answer = Application->Interaction().ColorDialog(request);
    if (!answer.accepted) return false;
    color_ = answer.color;
    // An answer without custom colours keeps the stored list as it is.
    if (answer.customColors.empty()) return true;
    customColors_.BeginUpdate();
    customColors_.Clear();
    // At most 16 entries are kept, and colours beyond that in the answer are dropped; an answer
    // with fewer colours replaces the list with just those.
    const int count = std::min(kCustomColorCount, static_cast<int>(answer.customColors.size()));
    for (int i = 0; i < count; ++i)
        customColors_.Add(Format("%s=%.8X", CustomColorName(i).c_str(),
                                 static_cast<unsigned>(answer.customColors[static_cast<std::size_t>(i)])));
    customColors_.EndUpdate();
    return true;
}

// ---- registration ----

namespace vcl {

void RegisterDialogs()
{
    // Each pair maps a property name as it is streamed to the setter that applies it.
    RegisterClass({"TOpenDialog", "TComponent", [](TComponent* o) { return new TOpenDialog(o); },
                   {{"Title", StrProp(&TOpenDialog::SetTitle)},
                    {"Filter", StrProp(&TOpenDialog::SetFilter)},
                    {"FilterIndex", IntProp(&TOpenDialog::SetFilterIndex)},
                    {"InitialDir", StrProp(&TOpenDialog::SetInitialDir)},
                    {"FileName", StrProp(&TOpenDialog::SetFileName)},
                    {"DefaultExt", StrProp(&TOpenDialog::SetDefaultExt)},
                    {"Options", SetProp(&TOpenDialog::SetOptions,
                                        TEnumNames<TOpenOption>{{"ofAllowMultiSelect", ofAllowMultiSelect},
                                                                {"ofFileMustExist", ofFileMustExist},
                                                                {"ofOverwritePrompt", ofOverwritePrompt}})}}});
    RegisterClass({"TSaveDialog", "TOpenDialog", [](TComponent* o) { return new TSaveDialog(o); }, {}});
    RegisterClass({"TColorDialog", "TComponent", [](TComponent* o) { return new TColorDialog(o); },
                   {{"Color", ColorProp(&TColorDialog::SetColor)},
                    {"CustomColors.Strings", StringsProp(&TColorDialog::CustomColors)},
                    {"Options", SetProp(&TColorDialog::SetOptions,
                                        TEnumNames<TColorDialogOption>{{"cdFullOpen", cdFullOpen}})}}});
}

}  // namespace vcl
