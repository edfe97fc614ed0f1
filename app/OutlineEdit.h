#pragma once
// `tagprops edit PAGE` without a selection: the page outline window, from which
// a person picks an element, opens its sheet, sees the pending changes and
// saves. Built with the Qt display only.

namespace mfc {
class Display;
}

namespace tagprops::app {

struct Options;

// Runs the window until it is closed; the exit code.
int RunOutlineEdit(const Options& options, mfc::Display& display);

} // namespace tagprops::app
