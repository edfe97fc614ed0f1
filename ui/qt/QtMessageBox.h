#pragma once
// A message box of the model as a Qt message box: the style's buttons in its
// order, its default button, its icon, the text as plain text.

#include "platform/mfc/Display.h"

#include <functional>

class QDialog;
class QWidget;

namespace tagprops::qt {

// Shows the box with `run` (which runs a Qt dialog modally) and answers the
// model's id of the button pressed; a box closed without a button answers
// Cancel when it has one, else its default button.
int ShowQtMessageBox(const mfc::MessageBoxRequest& request, QWidget* parent,
                     const std::function<void(QDialog&)>& run);

} // namespace tagprops::qt
