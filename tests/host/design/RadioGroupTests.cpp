// A radio button's group takes its server-scriptable state: every INPUT
// TYPE=RADIO of that NAME, and nothing else; buttons already in the state keep
// their bytes.

#include "host/design/CDesignDocument.h"
#include "host/design/RadioGroup.h"
#include "host/tree/PageTree.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Runs SetServerScriptableRadioGroup over a table of small pages and compares the saved markup
// byte for byte. Each row gives the group name, the wanted state and the page before and after. A
// fresh tree and document are built per row, so one row's edits cannot reach the next.
struct GroupCase {
    const char* what;
    const char* group;
    int scriptable;
    const char* page;
    const char* expected;
};

// In the first row the new flag is added in lower case, while the button that already carries it
// keeps its upper-case spelling. The checkbox named g and the radio button named G stay as they
// were, so both the type and the exact case of the name count.
const GroupCase kGroupCases[] = {
    {"joins the flag", "g", 1,
     "<input type=radio name=g value=1><input type=RADIO name=g value=2 QXSERVERSCRIPTABLE>"
     "<input type=radio name=h><input type=checkbox name=g><input type=radio name=G>",
     "<input type=radio name=g value=1 qxserverscriptable><input type=RADIO name=g value=2 "
     "QXSERVERSCRIPTABLE>"
     "<input type=radio name=h><input type=checkbox name=g><input type=radio name=G>"},
    {"leaves the flag", "g", 0,
     "<input type=radio name=g qxserverscriptable><input type=radio name=h qxserverscriptable>",
     "<input type=radio name=g><input type=radio name=h qxserverscriptable>"},
    {"nothing to change", "g", 1, "<input type=radio name=g QXSERVERSCRIPTABLE>",
     "<input type=radio name=g QXSERVERSCRIPTABLE>"},
    {"no group name", "", 1, "<input type=radio>", "<input type=radio>"},
};

TEST(RadioGroup, EveryButtonOfTheGroupTakesTheState) {
    for (const GroupCase& c : kGroupCases) {
        auto tree = std::make_shared<tp::tree::PageTree>(std::string(c.page));
        CComPtr<CDesignDocument> doc = CDesignDocument::Create(tree, ".");
        EXPECT_TRUE(SUCCEEDED(SetServerScriptableRadioGroup(doc, c.group, c.scriptable))) << c.what;
        EXPECT_EQ(tree->save(), c.expected) << c.what;
    }
}

TEST(RadioGroup, WithoutADocumentNothingHappens) {
    EXPECT_EQ(SetServerScriptableRadioGroup(nullptr, "g", 1), S_FALSE);
}

} // namespace
