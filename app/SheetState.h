#pragma once
// A snapshot of a property sheet as a user sees it: title, buttons, and tab by
// tab every control with its label, kind, value and state. Filled from the
// window model by SheetInspector; printed by SheetReport.

#include <optional>
#include <string>
#include <vector>

namespace tagprops::app {

struct ControlState {
    int id = 0;
    std::string type; // edit, combo, check, radio, button, static, list, grid
    std::string label;
    std::string text;
    std::string mnemonic; // the letter after "&" in its label (or its own text); empty when none
    bool enabled = true;
    bool visible = true;
    bool readOnly = false;
    bool masked = false;                             // a password's text, shown as bullets
    bool labelsNext = false;                         // a static text that is the label of the next control
    bool groupBox = false;                           // a group box (type static): a heading for what it holds
    std::optional<std::vector<std::string>> items;   // combo and list boxes
    std::optional<int> selected;                     // index of the selected item
    std::optional<std::string> check;                // on, off, mixed
    std::optional<std::vector<std::string>> columns; // grids and list views
    std::optional<std::vector<std::vector<std::string>>> rows; // grids and list views
};

struct TabState {
    std::string caption;
    bool enabled = true;
    bool active = false;
    bool created = false; // the page's dialog exists, so its controls are known
    std::vector<ControlState> controls;
};

struct ButtonState {
    int id = 0;
    std::string text;
    bool visible = true;
    bool enabled = true;
};

// A modal dialog open over the sheet (one a page or a cell's browse button opened).
struct DialogState {
    std::string title;
    std::vector<ControlState> controls;
};

struct SheetState {
    std::string title;
    std::vector<ButtonState> buttons;
    std::vector<TabState> tabs;
    std::optional<DialogState> dialog; // the innermost modal dialog over the sheet, when one is open
};

} // namespace tagprops::app
