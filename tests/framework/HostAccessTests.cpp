// The walk over a page tree's items that the pages and the sheet share: document
// order from any item on, an early end, and pages nested deeper than a call
// stack would take.

#include "framework/HostAccess.h"
#include "host/tree/IQXHtmlItem.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "tests/support/SheetTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The tag names of the elements the walk visits (other items left out).
std::vector<std::string> ElementsFrom(IQXHtmlItem* first, const char* stopAt = nullptr) {
    std::vector<std::string> names;
    hostaccess::ForEachItemFrom(first, [&](IQXHtmlItem* item) {
        LONG kind = -1;
        item->get_Kind(&kind);
        if (kind != QXITEM_ELEMENT)
            return true;
        CString name;
        hostaccess::ItemTagName(item, name);
        names.emplace_back(static_cast<const char*>(name));
        return !stopAt || names.back() != stopAt;
    });
    return names;
}

TEST(ForEachItemFrom, VisitsInDocumentOrderAndEndsWhenAsked) {
    sheettest::Page page("<div><p><b>x</b><i>y</i></p><ul><li>z</li></ul></div><em>w</em>");
    CComPtr<IQXHtmlItem> root;
    ASSERT_EQ(page.Doc()->TreeExpert()->GetRootItem(&root), S_OK);
    EXPECT_EQ(ElementsFrom(root), (std::vector<std::string>{"div", "p", "b", "i", "ul", "li", "em"}));
    EXPECT_EQ(ElementsFrom(root, "i"), (std::vector<std::string>{"div", "p", "b", "i"}));
    // From an item: its content and what follows it among its siblings.
    EXPECT_EQ(ElementsFrom(page.Item("ul")), (std::vector<std::string>{"ul", "li"}));
    EXPECT_EQ(ElementsFrom(page.Item("p")), (std::vector<std::string>{"p", "b", "i", "ul", "li"}));
    EXPECT_TRUE(ElementsFrom(nullptr).empty());
}

TEST(ForEachItemFrom, WalksPagesNestedDeeperThanACallStackGoes) {
    constexpr int kDepth = 100000;
    std::string text;
    for (int i = 0; i < kDepth; ++i)
        text += "<div>";
    text += "<span>in</span>";
    sheettest::Page page(text);
    CComPtr<IQXHtmlItem> root;
    ASSERT_EQ(page.Doc()->TreeExpert()->GetRootItem(&root), S_OK);
    const std::vector<std::string> names = ElementsFrom(root);
    ASSERT_EQ(names.size(), static_cast<size_t>(kDepth + 1));
    EXPECT_EQ(names.back(), "span");
}

} // namespace
