#pragma once
// The JAR32 switches of the Basic, Medium and Advanced pages and the controls that
// stand for them, in the fixed order of the switch string. The encoder writes the
// rows in this order and the decoder searches them in this order, so both read one
// table.
#include <string>
#include <string_view>
#include <vector>

#include "quib/window/form_field.h"

// A check box of the Simple Switches group; its item is the text and one blank.
struct SimpleSwitch {
    FormField<TCheckBox> box;
    std::string_view text;
};

// One file attribute of the "-hb" block: its letter, followed by 1 (Set) or 0 (Clear).
struct AttributeSwitch {
    char letter;
    FormField<TCheckBox> box;
    FormField<TRadioButton> set;
    FormField<TRadioButton> clear;
};

// One radio of a variant panel. A text that ends in a blank ("-s ") is a bare prefix:
// the blank tells it from its longer siblings ("-s1") and is not part of the switch.
struct VariantText {
    FormField<TRadioButton> radio;
    std::string_view text;
};

// A panel of variant radios, all sharing one prefix. Its radios are searched in
// this order, so when a text names two of them the later one stays chosen.
struct VariantSwitch {
    std::string_view prefix;
    FormField<TCheckBox> box;
    std::vector<VariantText> texts;
};

// A switch with a path or file name. The comment panels also offer Strip, written
// as the word NUL in place of a quoted value.
struct ArgumentSwitch {
    std::string_view prefix;
    FormField<TCheckBox> box;
    FormField<TEdit> edit;
    FormField<TRadioButton> strip;     // nullptr: no Strip choice
    FormField<TRadioButton> filename;  // nullptr: the value is always written
};

// One question that "Assume Yes for Query" answers: its letter in the "-jy" block.
struct AssumeSwitch {
    char letter;
    FormField<TCheckBox> box;
};

// The value of an Advanced item, which stands between double quotes: how it is read
// from the panel and put back. Read gives false for a value the panel cannot show.
struct AdvancedValue {
    std::string (*write)(const TFormMain&);
    bool (*read)(TFormMain&, const std::string&);
};

// A radio of an Advanced panel and its text; where the radio puts an edit or a
// picker in use, its value follows the text. A size radio lies in an inner group
// that an outer radio of the panel opens.
struct AdvancedChoice {
    FormField<TRadioButton> radio;
    std::string_view text;
    const AdvancedValue* value;       // nullptr: the text alone
    FormField<TRadioButton> outer;    // nullptr: a radio of the panel itself
};

// A check box inside an Advanced panel that adds an item of its own.
struct AdvancedOption {
    FormField<TCheckBox> box;
    std::string_view text;
    const AdvancedValue* value;  // nullptr: the text alone
};

// An Advanced panel other than Assume Yes: its box is ticked exactly when the text
// holds the prefix. Choices and options stand in the order they are searched, so a
// text that begins another ("-g?" and "-g") is searched first.
struct AdvancedPanel {
    std::string_view prefix;
    FormField<TCheckBox> box;
    const AdvancedValue* value;  // the value of the box itself (nullptr: none)
    std::vector<AdvancedChoice> choices;
    std::vector<AdvancedOption> options;
};

extern const std::vector<SimpleSwitch> SimpleSwitches;
extern const std::vector<AttributeSwitch> AttributeSwitches;
extern const std::vector<VariantSwitch> VariantSwitches;
extern const std::vector<ArgumentSwitch> ArgumentSwitches;
extern const std::vector<AssumeSwitch> AssumeSwitches;
extern const std::vector<AdvancedPanel> AdvancedPanels;

constexpr std::string_view AssumePrefix = "-jy";

// The switch proper: a bare prefix without its telling blank.
std::string_view SwitchStem(std::string_view text);

// The word that stands for Strip in place of a value.
constexpr std::string_view StripWord = "NUL";
