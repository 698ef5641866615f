// Sets the switch controls from a switch string by searching the working text for
// each switch of the tables and deleting what it takes; what is left over is
// reported once, with any password in it masked. Ticking and choosing go through
// Checked, so the panel interlocks run as they do for a click.
//
// Argument values are free text: a folder named x-ray holds "-r", a comment file
// may be called "nul list". Every search therefore skips what lies between double
// quotes, a value is read as the word JAR32 reads, and only an unquoted value can
// be the Strip word, so a quoted value comes back exactly as the encoder wrote it,
// quotes and backslashes in it included.
#include <algorithm>
#include <string>

#include "platform/process.h"
#include "quib/window/main.h"
#include "quib/switches/password_items.h"
#include "quib/switches/quoted_search.h"
#include "quib/switches/switch_tables.h"

namespace {

// Cuts the item that starts at p, its value read from valueStart as JAR32 reads the
// rest of that word by the Windows command-line rule, and returns the value. The
// blank after the word stays in the text, so a value ends where the word does, with
// no blank of its own. A quoted part left open runs to the end of the text, where it
// takes the blank that ends every decoded text: that blank is no part of the value.
std::string CutWord(std::string& text, std::size_t p, std::size_t valueStart)
{
    platform::CommandLineWord word = platform::ReadCommandLineWord(text, valueStart);
    if (word.end == text.size() && text.ends_with(' ') && !word.text.empty()) word.text.pop_back();
    text.erase(p, word.end - p);
    return word.text;
}

bool Contains(const std::string& text, std::string_view needle)
{
    return FindOutsideQuotes(text, needle) != std::string::npos;
}

// Deletes the switch named by text, without a bare prefix's telling blank.
bool Take(std::string& text, std::string_view switchText)
{
    const auto p = FindOutsideQuotes(text, switchText);
    if (p == std::string::npos) return false;
    text.erase(p, SwitchStem(switchText).size());
    return true;
}

void SetSimpleSwitches(TFormMain& form, std::string& text)
{
    for (const auto& s : SimpleSwitches) (form.*s.box)->SetChecked(Take(text, s.text));
}

// The boxes are unticked, and then ticked, each in an order of its own, which the
// boxes' click handlers see.
constexpr std::string_view kAttributeUntickOrder = "ardsh";
constexpr std::string_view kAttributeTickOrder = "ardhs";

const AttributeSwitch& Attribute(char letter)
{
    return *std::find_if(AttributeSwitches.begin(), AttributeSwitches.end(),
                         [&](const AttributeSwitch& a) { return a.letter == letter; });
}

// The whole block goes, "-hb", its letters and the blank that ends them; each letter
// present ticks its panel and the digit after it chooses Clear (0) or Set.
void SetAttributes(TFormMain& form, std::string& text)
{
    for (const char letter : kAttributeUntickOrder) (form.*Attribute(letter).box)->SetChecked(false);
    const auto p = FindOutsideQuotes(text, "-hb");
    if (p == std::string::npos) return;
    auto e = text.find(' ', p);
    if (e == std::string::npos) e = text.size() - 1;
    const std::string token = text.substr(p + 3, e - p - 2);
    text.erase(p, e - p + 1);
    for (const char attribute : kAttributeTickOrder) {
        const AttributeSwitch& a = Attribute(attribute);
        const auto letter = token.find(a.letter);
        if (letter == std::string::npos) continue;
        (form.*a.box)->SetChecked(true);
        auto digit = token.find_first_of("01", letter);
        if (digit == std::string::npos) digit = token.size() - 1;
        const bool clear = token[digit] == '0';
        (form.*a.clear)->SetChecked(clear);
        (form.*a.set)->SetChecked(!clear);
    }
}

// Ticking a panel chooses its default radio; each radio then follows its own text.
void SetVariants(TFormMain& form, std::string& text)
{
    for (const auto& v : VariantSwitches) {
        (form.*v.box)->SetChecked(Contains(text, v.prefix));
        for (const auto& t : v.texts) (form.*t.radio)->SetChecked(Take(text, t.text));
    }
}

// The word NUL in any case, the device a comment is read from to strip it.
bool IsStripValue(const std::string& value)
{
    return UpperCase(value) == StripWord;
}

void SetArguments(TFormMain& form, std::string& text)
{
    for (const auto& a : ArgumentSwitches) {
        const auto p = FindOutsideQuotes(text, a.prefix);
        (form.*a.box)->SetChecked(p != std::string::npos);
        if (p == std::string::npos) continue;
        const auto valueStart = p + a.prefix.size();
        const bool quoted = valueStart < text.size() && text[valueStart] == '"';
        TEdit* edit = form.*a.edit;
        edit->SetText(form.ExtractSwitchArgument(text, std::string(a.prefix)));
        if (!a.strip) continue;
        const bool strip = !quoted && IsStripValue(edit->Text());
        (form.*(strip ? a.strip : a.filename))->SetChecked(true);
    }
}

// Like the attribute block: "-jy", the letters of the questions and the blank that
// ends them all go; other characters are ignored.
void SetAssume(TFormMain& form, std::string& text)
{
    const auto p = FindOutsideQuotes(text, AssumePrefix);
    if (p == std::string::npos) return;
    auto e = text.find(' ', p);
    if (e == std::string::npos) e = text.size() - 1;
    const std::string letters = text.substr(p + AssumePrefix.size(), e - p - AssumePrefix.size());
    text.erase(p, e - p + 1);
    form.chAssume->SetChecked(true);
    for (const auto& a : AssumeSwitches)
        (form.*a.box)->SetChecked(letters.find(a.letter) != std::string::npos);
}

// A value the panel cannot show goes back to the working text, so that the
// leftover message names it. A password edit shows any text.
void ReadAdvancedValue(TFormMain& form, std::string& text, std::string_view prefix, const AdvancedValue& value)
{
    const std::string v = form.ExtractSwitchArgument(text, std::string(prefix));
    if (!value.read(form, v)) text += QuotedItem(prefix, v);
}

// Takes the item of a choice or option; the value, if any, is cut out only once
// its radio or box has put the edit in use.
bool TakeAdvanced(std::string& text, std::string_view itemText, const AdvancedValue* value)
{
    return value ? Contains(text, itemText) : Take(text, itemText);
}

// The box was unticked before, so ticking it chooses the default radio, which then
// stays on only when its own text is present.
void SetAdvancedPanel(TFormMain& form, const AdvancedPanel& panel, std::string& text)
{
    if (!Contains(text, panel.prefix)) return;
    (form.*panel.box)->SetChecked(true);
    if (panel.value) ReadAdvancedValue(form, text, panel.prefix, *panel.value);
    for (const auto& c : panel.choices) {
        if (!TakeAdvanced(text, c.text, c.value)) {
            (form.*c.radio)->SetChecked(false);
            continue;
        }
        if (c.outer) (form.*c.outer)->SetChecked(true);
        (form.*c.radio)->SetChecked(true);
        if (c.value) ReadAdvancedValue(form, text, c.text, *c.value);
    }
    for (const auto& o : panel.options) {
        const bool found = TakeAdvanced(text, o.text, o.value);
        (form.*o.box)->SetChecked(found);
        if (found && o.value) ReadAdvancedValue(form, text, o.text, *o.value);
    }
}

// Every Advanced panel is switched off first, so the result depends on the text
// alone and not on the sub-states a panel was left in.
void SetAdvanced(TFormMain& form, std::string& text)
{
    form.chAssume->SetChecked(false);
    for (const auto& panel : AdvancedPanels) (form.*panel.box)->SetChecked(false);
    SetAssume(form, text);
    for (const auto& panel : AdvancedPanels) SetAdvancedPanel(form, panel, text);
}

void ReportLeftover(const std::string& leftover)
{
    if (leftover.empty()) return;
    Application->MessageBox("Failed to interpret switches: " + leftover +
                                "\nThese switches are duplicated or incorrect.",
                            "Error Setting Controls", MB_OK | MB_ICONSTOP);
}

}  // namespace

void TFormMain::SetSwitch(AnsiString Switches)
{
    std::string text = Switches + ' ';
    SetSimpleSwitches(*this, text);
    SetAttributes(*this, text);
    SetVariants(*this, text);
    SetArguments(*this, text);
    SetAdvanced(*this, text);
    ReportLeftover(PasswordsMasked(Trim(text)));
}

// A value in double quotes may hold blanks, and quotes and backslashes written as
// the encoder writes them; an unquoted one runs to the next blank, which stays in
// the text as it does after a quoted one: a hand-written -o/tmp/out names the
// folder /tmp/out, not one whose name ends in a blank. A prefix with a blank, a
// lone quote or nothing after it cuts an empty value.
AnsiString TFormMain::ExtractSwitchArgument(AnsiString& Text, AnsiString Prefix)
{
    const auto p = FindOutsideQuotes(Text, Prefix);
    if (p == std::string::npos) return {};
    return CutWord(Text, p, p + Prefix.size());
}
