/*
 * Translates Qt key codes, key text, modifiers and mouse buttons into the model's virtual keys,
 * characters, shift states and mouse buttons, mostly through small tables searched in order.
 */
#include "vcl/qt/keys.h"

#include <cctype>

#include "vcl/qt/qt_text.h"

namespace vclqt {

namespace {

struct KeyMapping {
    int qtKey;
    Word key;
};

// Both Tab and Backtab give VK_TAB, and both Return and the keypad Enter give VK_RETURN.
const KeyMapping kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},       {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},      {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},      {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Comma, VK_OEM_COMMA}, {Qt::Key_Minus, VK_OEM_MINUS}, {Qt::Key_Period, VK_OEM_PERIOD},
};

struct ModifierMapping {
    Qt::KeyboardModifier modifier;
    TShiftStateFlag flag;
};

const ModifierMapping kModifiers[] = {
    {Qt::ShiftModifier, ssShift}, {Qt::AltModifier, ssAlt}, {Qt::ControlModifier, ssCtrl}};

struct ButtonMapping {
    Qt::MouseButton button;
    TMouseButton mouseButton;
    TShiftStateFlag flag;
};

// Each Qt button maps both to the model's button and to its shift-state flag, so ToShiftState and
// ToMouseButton share this one table.
const ButtonMapping kButtons[] = {
    {Qt::LeftButton, mbLeft, ssLeft}, {Qt::RightButton, mbRight, ssRight}, {Qt::MiddleButton, mbMiddle, ssMiddle}};

}  // namespace

Word ToVirtualKey(int qtKey, const std::string& text)
{
    for (const KeyMapping& m : kKeys)
        if (m.qtKey == qtKey) return m.key;
    // Qt's codes for A to Z and 0 to 9 are their uppercase ASCII codes, which the Windows virtual
    // keys use too, so they pass through unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<Word>(qtKey);
    // A key with no entry falls back on the code for its one character of text; a key with no text
    // or longer text gives 0.
    return text.size() == 1 ? KeyCodeOfChar(text[0]) : 0;
}

std::string CharacterOf(const QKeyEvent& e)
{
    if (e.modifiers() & Qt::AltModifier) return {};
    const std::string text = FromQString(e.text());
    const bool letter = text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]));
    if ((e.modifiers() & Qt::ControlModifier) && letter)
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])) - '@'));
    return text;
}

TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift;
    for (const ModifierMapping& m : kModifiers)
        if (modifiers & m.modifier) shift.insert(m.flag);
    for (const ButtonMapping& b : kButtons)
        if (buttons & b.button) shift.insert(b.flag);
    return shift;
}

TMouseButton ToMouseButton(Qt::MouseButton button)
{
    for (const ButtonMapping& b : kButtons)
        if (b.button == button) return b.mouseButton;
    // A button not in the table, such as a side button, is reported as the left button.
    return mbLeft;
}

}  // namespace vclqt
