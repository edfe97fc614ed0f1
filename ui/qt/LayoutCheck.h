#pragma once
// Checks that a dialog drawn by the Qt display reads well: every label's text
// fits inside its control's rectangle with the font it is drawn in, no two
// controls cover each other (frames such as group boxes and tab panes may hold
// controls; they are not counted), every control that reaches into a group box
// lies inside its frame, and labels that start at one x have their fields start
// at one x (columns).

#include <QString>
#include <vector>

class QWidget;

namespace tagprops::qt {

class QtDisplay;

struct LayoutProblem {
    QString what; // "label", "overlap", "group", "column"
    QString detail;
};

// Looks at the visible widgets of the model's windows inside `area` (a page or a dialog).
std::vector<LayoutProblem> CheckLayout(const QtDisplay& display, QWidget* area);

} // namespace tagprops::qt
