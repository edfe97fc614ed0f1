#pragma once
// Alt+letter in a dialog, as the dialog manager does it: the control whose
// label marks that letter with '&'. A static text or group box hands the focus
// to the first control after it; a button is clicked.

#include "platform/mfc/UserInput.h"

namespace tagprops::qt {

// The control a mnemonic names in the modal window (the active page first, then
// the sheet's own buttons), or null.
HWND FindMnemonicTarget(HWND modalWindow, char32_t letter);
// The letter a label marks with '&' (lower case), or 0.
char32_t MnemonicOf(std::string_view label);
// Carries out the mnemonic: focus (edits select their text) or click.
mfc::InputResult PressMnemonic(HWND modalWindow, char32_t letter);

} // namespace tagprops::qt
