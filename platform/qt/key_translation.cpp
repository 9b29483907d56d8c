/*
 * Turns a Qt key event into a Windows key code, a set of shift bits and the character typed.
 * translateKey gets the code and the bits from the helpers, then looks for the character: first
 * for keys with a fixed one, then for Ctrl with a letter, last in the event's own text.
 */
#include "key_translation.h"

#include <QKeyEvent>
#include <array>

namespace tenacor::qt {

namespace {

struct KeyCode {
    int qtKey;
    int windowsKey;
};

// Windows codes name the key and not its character, so Plus and Equal share 187. Digits, letters
// and F keys are worked out in windowsKeyCode instead.
constexpr std::array<KeyCode, 34> namedKeys = {{
    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},       {Qt::Key_Enter, 13},      {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},      {Qt::Key_Alt, 18},        {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},     {Qt::Key_Escape, 27},     {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},       {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},
    {Qt::Key_Home, 36},         {Qt::Key_Left, 37},       {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},        {Qt::Key_Down, 40},       {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},       {Qt::Key_Semicolon, 186}, {Qt::Key_Plus, 187},
    {Qt::Key_Equal, 187},       {Qt::Key_Comma, 188},     {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},      {Qt::Key_Slash, 191},     {Qt::Key_QuoteLeft, 192},
    {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_BracketRight, 221},
    {Qt::Key_Apostrophe, 222},
}};

int windowsKeyCode(const QKeyEvent& key) {
    const int qtKey = key.key();
    const bool keypad = key.modifiers().testFlag(Qt::KeypadModifier);
    // The keypad is tested first because Qt gives its digits the same key values as the top row: 5
    // is 96 + 5 = 101 on the keypad and 53 on the top row.
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
    if (keypad && qtKey == Qt::Key_Period) return 110;
    // The keypad's decimal key types a comma in some layouts and has the same code there; the
    // ordinary comma is 188.
    if (keypad && qtKey == Qt::Key_Comma) return 110;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    // F5, for example, is 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    for (const KeyCode& code : namedKeys)
        if (code.qtKey == qtKey) return code.windowsKey;
    // 0 means that the key has no code here.
    return 0;
}

// The bits add up: Shift with Alt gives 1 + 4 = 5.
int shiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) shift |= 1;
    if (modifiers.testFlag(Qt::ControlModifier)) shift |= 2;
    if (modifiers.testFlag(Qt::AltModifier)) shift |= 4;
    return shift;
}

} // namespace

TranslatedKey translateKey(const QKeyEvent& key) {
    TranslatedKey translated;
    translated.event = {windowsKeyCode(key), shiftState(key.modifiers())};
    switch (key.key()) {
    case Qt::Key_Backspace: translated.ascii = '\b'; return translated;
    case Qt::Key_Return:
    case Qt::Key_Enter: translated.ascii = '\r'; return translated;
    case Qt::Key_Escape: translated.ascii = 27; return translated;
    case Qt::Key_Tab:
    // Tab keeps its key code but reports no character.
    case Qt::Key_Backtab: return translated;
    default: break;
    }
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    if (control && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
        // Ctrl with A to Z gives the control characters 1 to 26, so Ctrl+C is 3.
        translated.ascii = static_cast<char>(key.key() - Qt::Key_A + 1);
        return translated;
    }
    const QString text = key.text();
    if (text.size() != 1) return translated;
    const char16_t c = text.front().unicode();
    // The control characters, 127 and the range 128 to 159 fit neither branch and leave the key
    // without a character.
    if (c >= 32 && c < 127) {
        translated.ascii = static_cast<char>(c);
    } else if (c >= 160) {
        translated.typesOtherText = true;
    }
    return translated;
}

} // namespace tenacor::qt
