#pragma once
// Takes a snapshot of an open property sheet from the window model: its title,
// its buttons, and for every tab the controls of its page when the page exists.

#include "app/SheetState.h"

class CPropertySheet;
class CTabCtrl;

namespace tagprops::app {

// With the innermost modal dialog over the sheet, when one is open (a dump
// made while a page's dialog waits for its input).
SheetState InspectSheet(const CPropertySheet& sheet);

// The tab control of the sheet as the window model sees it (the object that
// subclassed it, so that a tab control with disabled tabs answers for itself).
CTabCtrl* SheetTabControl(const CPropertySheet& sheet);

} // namespace tagprops::app
