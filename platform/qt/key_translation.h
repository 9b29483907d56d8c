// A key as Qt reports it, as the window programs see it: the Windows virtual-key code with the
// shift state for KeyDown and KeyUp, and the character for KeyPress.
#pragma once

#include "platform/forms/control.h"

class QKeyEvent;

namespace tenacor::qt {

struct TranslatedKey {
    forms::KeyEvent event;
    char ascii = 0;              // 0: the key types no character of its own (arrows, Delete, F keys)
    bool typesOtherText = false; // a character beyond ASCII (an accented letter), typed as text
};

TranslatedKey translateKey(const QKeyEvent& key);

} // namespace tenacor::qt
