/*
 * Checks the identifiers of the browser interfaces: they are gathered into a list, compared for
 * duplicates through a set, and two of them are compared with fixed text.
 */
#include "platform/mshtml/MsHtml.h"

#include <gtest/gtest.h>
#include <set>
#include <type_traits>

namespace {

// Expands the type list twice, once for the compile-time base check and once for the identifiers,
// so a new interface only needs adding to the caller's list.
template <class... I> std::vector<IID> IidsOf() {
    static_assert((std::is_base_of_v<IDispatch, I> && ...),
                  "every browser interface is a dispatch interface");
    return {I::iid...};
}

} // namespace

TEST(BrowserInterfaces, IdentifiersAreDistinctAndMatchTheHostsOwn) {
    std::vector<IID> iids =
        IidsOf<IHTMLElement, IHTMLElementCollection, IHTMLBodyElement, IHTMLDocument2, IHTMLWindow2,
               IHTMLSelectionObject, IHTMLTxtRange, IHTMLStyle, IHTMLStyleSheet, IHTMLStyleSheetsCollection,
               IHTMLStyleSheetRule, IHTMLStyleSheetRulesCollection, IHTMLSelectElement, IHTMLOptionElement,
               IHTMLOptionElementFactory, IHTMLImgElement, IHTMLUListElement, IHTMLOListElement,
               IHTMLButtonElement, IHTMLObjectElement>();
    std::set<IID> distinct(iids.begin(), iids.end());
    EXPECT_EQ(distinct.size(), iids.size());
    // An interface that declared no iid of its own would inherit its base's, which this and the
    // next check would reveal.
    EXPECT_FALSE(distinct.count(IDispatch::iid));
    EXPECT_FALSE(distinct.count(IUnknown::iid));
    // The option editor asks for these two by the identifiers the browser engine has always used.
    EXPECT_EQ(com::GuidToString(IHTMLOptionElement::iid), "{3050F211-98B5-11CF-BB82-00AA00BDCE0B}");
    EXPECT_EQ(com::GuidToString(IHTMLSelectElement::iid), "{3050F244-98B5-11CF-BB82-00AA00BDCE0B}");
}
