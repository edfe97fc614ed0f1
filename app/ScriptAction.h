#pragma once
// One action of a script, as the parser gives it: what to do, to which control,
// with which text or number, and the script line it came from.

#include <string>
#include <vector>

namespace tagprops::app {

// The control an action addresses: dialog item N of the active tab (or of the
// open modal dialog), the control after a static text, or a sheet button.
struct ControlRef {
    // OnlyGrid: left out of a grid action, the one grid of the active tab or dialog.
    enum class Kind { Item, Label, Button, OnlyGrid };
    Kind kind = Kind::Item;
    int id = 0;        // Item
    std::string label; // Label: as written; Button: "OK", "Cancel", "Apply" or "Help"

    std::string Describe() const;
};

enum class ActionVerb { Tab, Set, Choose, Check, Click, Focus, Grid, Answer, Pick, Dump };
enum class CheckWanted { Off, On, Mixed };
enum class GridVerb { Edit, Choose, Browse, Add, Delete, Up, Down, Select };

struct ScriptAction {
    int line = 0;
    ActionVerb verb = ActionVerb::Dump;
    ControlRef control;
    std::string text; // tab caption, set text, chosen item, answer word, picked text
    int index = -1;   // tab N, choose @N; -1 when given by text
    CheckWanted check = CheckWanted::Off;
    GridVerb gridVerb = GridVerb::Add;
    int row = -1;        // grid row, from 0
    int column = -1;     // grid column, from 0
    bool cancel = false; // pick cancel
};

struct Script {
    std::vector<ScriptAction> actions;
};

} // namespace tagprops::app
