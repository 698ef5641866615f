// The REARJ switch text the window's options turn into: each switch with a blank
// in front, in a fixed order, built fresh from the controls at every use. A switch
// that carries a value is one word of REARJ's command line, whatever the value
// holds: quoted when a blank, a quote or a command character would split it.
#include "convert/main.h"
#include "platform/process.h"

namespace {

enum class Part {
    Target,  // always: the switch and the target format
    Ticked,  // the box ticked: the switch, with the edit's text as it stands
    Quoted,  // the box ticked: the switch and the edit's text, always in quotes
    Masks,   // the box ticked: the switch before each blank-separated mask of the edit
    Format,  // "Convert" and the box ticked: the switch
};

struct SwitchRow {
    Part part;
    TCheckBox* TFormMain::*box;
    const char* name;
    TEdit* TFormMain::*edit = nullptr;
};

constexpr SwitchRow kSwitchRows[] = {
    {Part::Ticked, &TFormMain::chDelete, "/d"},
    {Part::Ticked, &TFormMain::chNoError, "/e"},
    {Part::Ticked, &TFormMain::chDiskette, "/f"},
    {Part::Ticked, &TFormMain::chIntegrity, "/i"},
    {Part::Ticked, &TFormMain::chOverwrite, "/o"},
    {Part::Ticked, &TFormMain::chQuery, "/q"},
    {Part::Ticked, &TFormMain::chRecurse, "/r"},
    {Part::Ticked, &TFormMain::chSkip, "/s"},
    {Part::Target, nullptr, "/t"},
    {Part::Ticked, &TFormMain::chCommand, "/v"},
    {Part::Ticked, &TFormMain::chSimulate, "/z"},
    {Part::Masks, &TFormMain::chExclude, "/x", &TFormMain::edExclude},
    {Part::Ticked, &TFormMain::chWork, "/w", &TFormMain::edWork},
    {Part::Quoted, &TFormMain::chPre, "/b", &TFormMain::edPre},
    {Part::Quoted, &TFormMain::chPost, "/c", &TFormMain::edPost},
    {Part::Format, &TFormMain::chConvertARC, "/aARC"},
    {Part::Format, &TFormMain::chConvertARJ, "/aARJ"},
    {Part::Format, &TFormMain::chConvertDWC, "/aDWC"},
    {Part::Format, &TFormMain::chConvertHYP, "/aHYP"},
    {Part::Format, &TFormMain::chConvertJAR, "/aJ"},
    {Part::Format, &TFormMain::chConvertLZH, "/aLZH"},
    {Part::Format, &TFormMain::chConvertLZS, "/aLZS"},
    {Part::Format, &TFormMain::chConvertPAK, "/aPAK"},
    {Part::Format, &TFormMain::chConvertRAR, "/aRAR"},
    {Part::Format, &TFormMain::chConvertUC2, "/aUC2"},
    {Part::Format, &TFormMain::chConvertYAC, "/aYC"},
    {Part::Format, &TFormMain::chConvertZIP, "/aZIP"},
    {Part::Format, &TFormMain::chConvertZOO, "/aZOO"},
    {Part::Ticked, &TFormMain::chBackup, "/u", &TFormMain::edBackup},
    {Part::Ticked, &TFormMain::chLog, "/l", &TFormMain::edLog},
};

AnsiString Switch(const AnsiString& word)
{
    return " " + platform::WordOnLine(word);
}

// Runs of blanks count as one; an empty edit gives one bare switch.
AnsiString MaskSwitches(const char* name, const AnsiString& masks)
{
    AnsiString rest = Trim(masks) + " ";
    AnsiString text;
    for (std::size_t blank; (blank = rest.find(' ')) != AnsiString::npos;) {
        text += Switch(name + rest.substr(0, blank));
        rest.erase(0, blank + 1);
        rest.erase(0, rest.find_first_not_of(' '));
    }
    return text;
}

AnsiString RowText(const TFormMain& form, const SwitchRow& row)
{
    if (row.part == Part::Target) return Switch(row.name + TargetFormat);
    if (!(form.*row.box)->Checked()) return "";
    switch (row.part) {
    case Part::Masks:
        return MaskSwitches(row.name, (form.*row.edit)->Text());
    case Part::Format:
        return form.chConvert->Checked() ? Switch(row.name) : "";
    case Part::Quoted:
        return " " + platform::QuotedWord(row.name + (form.*row.edit)->Text());
    default:
        return Switch(row.name + (row.edit ? (form.*row.edit)->Text() : AnsiString()));
    }
}

}  // namespace

AnsiString TFormMain::GetSwitches()
{
    AnsiString text;
    for (const SwitchRow& row : kSwitchRows) text += RowText(*this, row);
    return text;
}
