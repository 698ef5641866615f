// The Config tab's Source and Target groups, each showing the table entry of its
// format, and REARJ's configuration file kept in step with the table.
#include <array>
#include <optional>

#include "convert/main.h"
#include "convert/rearj_config.h"
#include "common/keyvalue/text_file.h"

namespace {

constexpr int kCannotOpen = 1;

// The edits and boxes of one group, which show one entry.
struct FormatGroup {
    TEdit* addPath;
    TEdit* addSwitch;
    TEdit* extractPath;
    TEdit* extractSwitch;
    TCheckBox* system;
    TCheckBox* directory;

    std::array<TControl*, 6> Controls() const
    {
        return {addPath, addSwitch, extractPath, extractSwitch, system, directory};
    }
};

FormatGroup SourceGroup(const TFormMain& form)
{
    return {form.edSourceAddPath, form.edSourceAddSwitch, form.edSourceExtractPath, form.edSourceExtractSwitch,
            form.chSourceSystem, form.chSourceDirectory};
}

FormatGroup TargetGroup(const TFormMain& form)
{
    return {form.edTargetAddPath, form.edTargetAddSwitch, form.edTargetExtractPath, form.edTargetExtractSwitch,
            form.chTargetSystem, form.chTargetDirectory};
}

// The entry of a named format; nothing for any other text. The unnamed slots are
// never written to REARJ's file, so what a group kept there would be lost.
Switches* EntryOf(const AnsiString& format)
{
    const int slot = FormatIndex(format);
    return slot < 0 || slot >= NamedFormatCount ? nullptr : &SwitchTable[slot];
}

// A group whose add path is empty stores nothing: the entry keeps what it had.
void StoreGroup(const FormatGroup& group, const AnsiString& format)
{
    Switches* entry = EntryOf(format);
    if (!entry || Trim(group.addPath->Text()).empty()) return;
    entry->AddPath = Trim(group.addPath->Text());
    entry->AddSwitch = Trim(group.addSwitch->Text());
    entry->ExtractPath = Trim(group.extractPath->Text());
    entry->ExtractSwitch = Trim(group.extractSwitch->Text());
    entry->SupportFlags = AnsiString(group.system->Checked() ? "A" : "") + (group.directory->Checked() ? "D" : "");
}

// A format without an entry shows an empty group: nothing converts from or to it,
// and the group must not show another format's commands as if they were its own.
// Its edits and boxes are then disabled, since nothing typed there could be kept.
void ShowGroup(const FormatGroup& group, const AnsiString& format)
{
    static const Switches kNoEntry;
    const Switches* entry = EntryOf(format);
    for (TControl* control : group.Controls()) control->SetEnabled(entry != nullptr);
    if (!entry) entry = &kNoEntry;
    group.addPath->SetText(entry->AddPath);
    group.addSwitch->SetText(entry->AddSwitch);
    group.extractPath->SetText(entry->ExtractPath);
    group.extractSwitch->SetText(entry->ExtractSwitch);
    group.system->SetChecked(entry->SupportFlags.find('A') != AnsiString::npos);
    group.directory->SetChecked(entry->SupportFlags.find('D') != AnsiString::npos);
}

}  // namespace

AnsiString ReArjConfigPath(const TFormMain& form)
{
    return form.edPath->Text() + "/ReArj.CFG";
}

void TFormMain::SaveSource()
{
    StoreGroup(SourceGroup(*this), SourceFormat);
}

void TFormMain::GetSource()
{
    ShowGroup(SourceGroup(*this), SourceFormat);
}

void TFormMain::SaveTarget()
{
    StoreGroup(TargetGroup(*this), TargetFormat);
}

void TFormMain::GetTarget()
{
    ShowGroup(TargetGroup(*this), TargetFormat);
}

void TFormMain::edArchiveChange(TObject*)
{
    SaveSource();
    SourceFormat = ArchiveFormat(edArchive->Text());
    grSource->SetCaption("Source (" + SourceFormat + ")");
    GetSource();
}

// What the groups show replaces their entries before the table is written. Before
// any ReArj.CFG was read the table holds none, and is not written over one. An
// empty Path To ReArj names no folder: nothing is written, least of all into the
// root folder.
int TFormMain::SaveReArj()
{
    SaveSource();
    SaveTarget();
    if (!Held.reArjConfig || edPath->Text().empty()) return kCannotOpen;
    LastSave = keyvalue::WriteTextFile(ReArjConfigPath(*this), ReArjConfigText(SwitchTable, edExternal->Text()));
    return keyvalue::CloseResult(LastSave, kCannotOpen);
}

// Without a folder in Path To ReArj there is no file to find.
int TFormMain::LoadReArj()
{
    Held.reArjConfig = true;
    ReArjConfigReader reader(SwitchTable);
    const auto closed =
        edPath->Text().empty()
            ? std::nullopt
            : keyvalue::ReadTextPieces(ReArjConfigPath(*this), [&](const std::string& line) { reader.Feed(line); });
    if (!closed) {
        Application->MessageBox("Cannot find ReArj.CFG.", "Fatal Error", MB_OK | MB_ICONSTOP);
        return kCannotOpen;
    }
    if (reader.External()) edExternal->SetText(*reader.External());
    GetTarget();
    grTarget->SetCaption("Target (" + TargetFormat + ")");
    return *closed;
}

void TFormMain::edPathExit(TObject*)
{
    LoadReArj();
}

void TFormMain::edPathEnter(TObject*)
{
    LoadReArj();
}

void TFormMain::edSourceExtractSwitchExit(TObject*)
{
    if (Switches* entry = EntryOf(SourceFormat)) entry->ExtractSwitch = edSourceExtractSwitch->Text();
}

void TFormMain::edTargetAddPathExit(TObject*)
{
    if (Switches* entry = EntryOf(TargetFormat)) entry->AddPath = edTargetAddPath->Text();
}

void TFormMain::RegisterFormatHandlers()
{
    Handlers(VCL_HANDLER(edArchiveChange),
             VCL_HANDLER(edPathExit),
             VCL_HANDLER(edPathEnter),
             VCL_HANDLER(edSourceExtractSwitchExit),
             VCL_HANDLER(edTargetAddPathExit));
}
