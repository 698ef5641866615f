// JAR configuration files: the settings of the Config page, Quib's own comment
// lines and one switch set per command, in the form JAR32 itself reads when the
// file is named to it.
#include <algorithm>
#include <array>

#include "controls/ledit.h"
#include "quib/commands/command_table.h"
#include "quib/files/config_file_colours.h"
#include "quib/switches/password_items.h"
#include "quib/switches/switch_set_reader.h"
#include "common/keyvalue/key_rules.h"
#include "common/keyvalue/key_table.h"
#include "vcl/comctrls.h"
#include "vcl/filectrl.h"
#include "vcl/sysutils_dates.h"

namespace {

using keyvalue::CheckText;
using keyvalue::CheckWhenYes;
using keyvalue::Setting;
using F = TFormMain;
using Rule = keyvalue::KeyRule<F>;

constexpr int kCannotOpen = 1;

template <TEdit* F::*edit>
std::string ColourText(const F& form)
{
    return IntToStr(ColourToNumber((form.*edit)->Color()));
}

template <TEdit* F::*edit>
void PaintColour(F& form, const Setting& setting)
{
    (form.*edit)->SetColor(NumberToColour(keyvalue::ToInteger(setting.value)));
}

// Quib's own lines: comments to JAR32, which begin with this prefix.
constexpr std::size_t kQuibPrefixLength = 7;

// Names of files and folders, and the masks that select them, keep the case the
// file gives them: on this platform names that differ only in case are different
// files.
constexpr std::array<Rule, 4> kQuibLines{{
    {";[Quib]Archive", [](const F& form) { return form.edArchive->Text(); },
     [](F& form, const Setting& setting) {
         form.edArchive->SetText(setting.written);
         if (!form.edArchive->Text().empty()) form.LoadContents();
     }},
    // There is one drive here, so only the folder is taken.
    {";[Quib]Source", [](const F& form) { return form.FileList->Directory(); },
     [](F& form, const Setting& setting) {
         if (!setting.written.empty()) form.Directory->SetDirectory(setting.written);
     }},
    {";[Quib]MaskSelect", [](const F& form) { return form.edContentMask->Text(); },
     [](F& form, const Setting& setting) {
         if (setting.value.empty()) return;
         form.raContentMask->SetChecked(true);
         form.edContentMask->SetText(setting.written);
     }},
    {";[Quib]ListSelect", [](const F& form) { return form.edContentList->Text(); },
     [](F& form, const Setting& setting) {
         if (setting.value.empty()) return;
         form.raContentList->SetChecked(true);
         form.edContentList->SetText(setting.written);
     }},
}};

constexpr std::array<Rule, 4> kMemoryKeys{{
    {"XmsLimit", [](const F&) -> std::string { return "4096"; }, nullptr},
    {"EmsLimit", [](const F&) -> std::string { return "1024"; }, nullptr},
    {"32MemoryLimit", [](const F& form) { return IntToStr(form.loMemoryFlat->Value()); },
     [](F& form, const Setting& setting) {
         const int limit = keyvalue::ToInteger(setting.value);
         form.loMemoryFlat->SetText(limit);
         form.spMemoryFlat->SetPosition(limit);
     }},
    {"CheckAvailableMemory", CheckText<&F::chMemoryCheck>, CheckWhenYes<&F::chMemoryCheck>},
}};

constexpr std::array<Rule, 8> kOtherKeys{{
    {"ColoredOutput", CheckText<&F::chColour>, CheckWhenYes<&F::chColour>},
    {"SwapFileDirectory", [](const F& form) { return form.edSwap->Text(); },
     [](F& form, const Setting& setting) { form.edSwap->SetText(setting.written); }},
    {"FullPath", CheckText<&F::chFullPath>, CheckWhenYes<&F::chFullPath>},
    {"HideMarkedFiles", CheckText<&F::chHideMarked>, CheckWhenYes<&F::chHideMarked>},
    {"DOS InteractiveCriticalErrorHandler", CheckText<&F::chInteractive>, CheckWhenYes<&F::chInteractive>},
    {"ErrorsToStdout", CheckText<&F::chStandardError>, CheckWhenYes<&F::chStandardError>},
    {"EmulateANSIComments", CheckText<&F::chANSIComment>, CheckWhenYes<&F::chANSIComment>},
    // A value naming neither protection leaves both radios off.
    {"DefaultAccessProtection",
     [](const F& form) -> std::string { return form.raDefaultGost->Checked() ? "GOST v1.01" : "Authenticate"; },
     [](F& form, const Setting& setting) {
         form.raDefaultGost->SetChecked(setting.value.find("GOST V1.01") != std::string::npos);
         form.raDefaultAuthenticate->SetChecked(setting.value.find("AUTHENTICATE") != std::string::npos);
     }},
}};

// High Intensity comes after Coloured Output, whose click sets it, so the file's
// value stands.
constexpr std::array<Rule, 6> kColourKeys{{
    {"DefaultColor", ColourText<&F::edColourNormal>, PaintColour<&F::edColourNormal>},
    {"ErrorColor", ColourText<&F::edColourError>, PaintColour<&F::edColourError>},
    {"SignalColor", ColourText<&F::edColourSignal>, PaintColour<&F::edColourSignal>},
    {"CommentColor", ColourText<&F::edColourComment>, PaintColour<&F::edColourComment>},
    {"HighlightColor", ColourText<&F::edColourHighlight>, PaintColour<&F::edColourHighlight>},
    {"HighIntensityColors", CheckText<&F::chColourHigh>, CheckWhenYes<&F::chColourHigh>},
}};

constexpr std::span<const Rule> kSettingTables[] = {kMemoryKeys, kOtherKeys, kColourKeys};

// Each command's set stands under the command's own letter, the word JAR32
// looks up when it runs that command. A typed password is not written: the file
// holds the Prompt form in its place, so JAR32 asks for it.
constexpr const char* kCommandKey = "OptionsForCommand";
constexpr std::size_t kCommandKeyLength = 17;

std::string CommandLines()
{
    std::string text;
    for (int k = 0; k < CommandCount; ++k) {
        const std::string line = keyvalue::SettingLine(AnsiString(kCommandKey) + " " + CommandTable[k].letter,
                                                       PasswordsPrompted(SwitchSets[k]));
        text += SwitchSets[k].empty() ? "; " + line : line;
    }
    return text;
}

void ReadCommandLine(const Setting& setting)
{
    if (!keyvalue::KeyHolds(setting, UpperCase(kCommandKey).c_str())) return;
    const std::string word = AnsiLowerCase(Trim(setting.key.substr(std::min(kCommandKeyLength, setting.key.size()))));
    const auto row = std::find_if(CommandTable.begin(), CommandTable.end(),
                                  [&](const TCommandRow& command) { return word == command.letter; });
    if (row != CommandTable.end()) SwitchSets[row - CommandTable.begin()] = ReadSwitchSet(setting.written);
}

void ReadQuibLine(F& form, const Setting& setting)
{
    Setting shortened = setting;
    shortened.key.erase(0, kQuibPrefixLength);
    for (const Rule& rule : kQuibLines)
        if (keyvalue::KeyHolds(shortened, UpperCase(rule.key + kQuibPrefixLength).c_str())) rule.read(form, setting);
}

void ReadConfigLine(F& form, const Setting& setting)
{
    if (setting.key.find(";[QUIB]") != std::string::npos) ReadQuibLine(form, setting);
    if (setting.value.empty() || setting.value.front() == ';') return;
    for (std::span<const Rule> table : kSettingTables) keyvalue::ApplySetting(table, form, setting);
    ReadCommandLine(setting);
}

void ShowFileName(F& form, const AnsiString& name)
{
    form.SetCaption("Quib [" + name + "]");
}

constexpr const char* kClosingComments =
    "; Uncomment the following 5 lines to not store directories by default:\n"
    "; OptionsForCommand a=-hbd0\n"
    "; OptionsForCommand ac=-hbd0\n"
    "; OptionsForCommand f=-hbd0\n"
    "; OptionsForCommand m=-hbd0\n"
    "; OptionsForCommand u=-hbd0\n"
    "\n"
    "; ------- Special sections override previous settings -------\n"
    "; Use environment variable \"SET JAR_CFG_SECTION=<section>\" to specify section\n"
    "\n"
    "; Examples:\n"
    "\n"
    "; [Win32]\n"
    "; OptionsForCommand a=-hf\n"
    "\n"
    "; ------- End of configuration file -------";

std::string ConfigText(const F& form, const AnsiString& name)
{
    std::string text = "; " + name + "\n";
    text += "; Configuration file created by Quib " + ConfigVersion + "\n";
    text += "; " + DateTimeToStr(Now()) + "\n\n";
    text += "; ----- Quib Section -----\n\n";
    text += keyvalue::SettingLines<F>(kQuibLines, form) + "\n";
    text += "; ----- Default Section -----\n\n";
    text += "; Memory Usage Settings\n\n";
    text += keyvalue::SettingLines<F>(kMemoryKeys, form) + "\n";
    text += "; Other:\n\n";
    text += keyvalue::SettingLines<F>(kOtherKeys, form) + "\n";
    text += "; Colours:\n\n";
    text += ColourLegend() + "\n";
    text += keyvalue::SettingLines<F>(kColourKeys, form) + "\n";
    text += "; Predefined switches for commands:\n\n";
    text += "; OptionsForCommand <command>=<switches>\n\n";
    text += CommandLines() + "\n";
    return text + kClosingComments;
}

}  // namespace

int TFormMain::SaveConfig(const AnsiString& FileName)
{
    const std::optional<int> closed = keyvalue::WriteTextFile(FileName, ConfigText(*this, FileName));
    if (!closed) return kCannotOpen;
    ShowFileName(*this, FileName);
    ConfigFileName = FileName;
    return *closed;
}

int TFormMain::LoadConfig(const AnsiString& FileName)
{
    const auto nameFile = [&] {
        ConfigFileName = FileName;
        ShowFileName(*this, FileName);
    };
    // The file is named as soon as it is open, so that an error on one of its
    // lines leaves the caption naming it.
    bool opened = false;
    const std::optional<int> closed = keyvalue::ReadTextPieces(FileName, [&](const std::string& line) {
        if (!opened) nameFile();
        opened = true;
        if (const std::optional<Setting> setting = keyvalue::SplitSetting(line)) ReadConfigLine(*this, *setting);
    });
    if (!closed) return kCannotOpen;
    nameFile();
    if (const int command = CommandIndex(); command >= 0) SetSwitch(SwitchSets[command]);
    SwitchSetsModified = false;
    return *closed;
}
