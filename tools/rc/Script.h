#pragma once
// What the resource scripts of one module define: strings by id and dialog
// templates by id, with where each was defined for error messages.

#include "platform/mfc/ResourceModule.h"
#include "tools/rc/CompileError.h"

#include <map>
#include <string>
#include <vector>

namespace rc {

struct Script {
    std::map<unsigned, std::string> strings;
    std::map<unsigned, SourceLocation> stringWhere;
    std::map<int, mfc::DialogTemplate> dialogs;
    std::map<int, SourceLocation> dialogWhere;

    // DLGINIT entries wait here until every file is read, since a script may
    // give them before the dialog they belong to.
    struct PendingComboItems {
        int dialogId = 0;
        int controlId = 0;
        std::vector<std::string> items;
        SourceLocation where;
    };
    std::vector<PendingComboItems> pendingComboItems;
};

} // namespace rc
