// The switch string of the current controls: every item ends in one blank and the
// items stand in the fixed order of the switch tables, whatever order the user
// ticked them in, so equal states give equal texts.
#include <string>

#include "quib/window/main.h"
#include "quib/switches/quoted_search.h"
#include "quib/switches/switch_tables.h"

namespace {

std::string Item(std::string_view text)
{
    return std::string(text) + ' ';
}

std::string SimpleItems(TFormMain& form)
{
    std::string items;
    for (const auto& s : SimpleSwitches)
        if ((form.*s.box)->Checked()) items += Item(s.text);
    return items;
}

// One item for all attributes; each radio is read by itself, not through its box.
std::string AttributeItem(TFormMain& form)
{
    bool any = false;
    std::string letters;
    for (const auto& a : AttributeSwitches) {
        any = any || (form.*a.box)->Checked();
        if ((form.*a.set)->Checked()) letters += {a.letter, '1'};
        if ((form.*a.clear)->Checked()) letters += {a.letter, '0'};
    }
    return any ? Item("-hb" + letters) : std::string();
}

// The panel boxes are not read: an unticked panel keeps all its radios off.
std::string VariantItems(TFormMain& form)
{
    std::string items;
    for (const auto& v : VariantSwitches)
        for (const auto& t : v.texts)
            if ((form.*t.radio)->Checked()) items += Item(SwitchStem(t.text));
    return items;
}

std::string ArgumentItems(TFormMain& form)
{
    std::string items;
    for (const auto& a : ArgumentSwitches) {
        if (!(form.*a.box)->Checked()) continue;
        if (a.strip && (form.*a.strip)->Checked())
            items += Item(std::string(a.prefix) + std::string(StripWord));
        else if (!a.filename || (form.*a.filename)->Checked())
            items += QuotedItem(a.prefix, (form.*a.edit)->Text());
    }
    return items;
}

// One item for the box and every question it answers, like the attribute block.
std::string AssumeItem(TFormMain& form)
{
    if (!form.chAssume->Checked()) return {};
    std::string letters;
    for (const auto& a : AssumeSwitches)
        if ((form.*a.box)->Checked()) letters += a.letter;
    return Item(std::string(AssumePrefix) + letters);
}

std::string AdvancedItem(TFormMain& form, std::string_view text, const AdvancedValue* value)
{
    if (!value) return Item(SwitchStem(text));
    return QuotedItem(text, value->write(form));
}

std::string AdvancedItems(TFormMain& form)
{
    std::string items = AssumeItem(form);
    for (const auto& panel : AdvancedPanels) {
        if (!(form.*panel.box)->Checked()) continue;
        if (panel.value) items += AdvancedItem(form, panel.prefix, panel.value);
        for (const auto& c : panel.choices)
            if ((form.*c.radio)->Checked()) items += AdvancedItem(form, c.text, c.value);
        for (const auto& o : panel.options)
            if ((form.*o.box)->Checked()) items += AdvancedItem(form, o.text, o.value);
    }
    return items;
}

}  // namespace

AnsiString TFormMain::GetSwitch()
{
    return SimpleItems(*this) + AttributeItem(*this) + VariantItems(*this) + ArgumentItems(*this) +
           AdvancedItems(*this);
}
