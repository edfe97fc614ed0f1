#pragma once
// Alt+letter in a dialog, as the dialog manager does it: the control whose
// label marks that letter with '&'. A static text or group box hands the focus
// to the first control after it; a button is clicked. A letter several
// controls share moves the focus from one to the next on each press, and only
// focuses a button.

#include "platform/mfc/UserInput.h"

#include <QString>
#include <vector>

namespace tagprops::qt {

// The control a mnemonic names in the modal window (the active page first, then
// the sheet's own buttons; of several, the one after the focus), or null.
HWND FindMnemonicTarget(HWND modalWindow, char32_t letter);
// The letter a label marks with '&' (lower case), or 0.
char32_t MnemonicOf(std::string_view label);
// A label as a person reads it: "&&" is '&', a single '&' is dropped.
QString WithoutMnemonic(const QString& label);
// Each static text of the container and the control right after it in z-order,
// the one its mnemonic focuses (whether or not it can be reached now).
struct LabelledControl {
    HWND label;
    HWND control;
};
std::vector<LabelledControl> LabelledControls(HWND container);
// Carries out the mnemonic: focus (edits select their text) or click.
mfc::InputResult PressMnemonic(HWND modalWindow, char32_t letter);

} // namespace tagprops::qt
