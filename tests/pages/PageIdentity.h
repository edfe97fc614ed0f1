#pragma once
// What the page tests share: a page's identity (caption, help topic) and the
// order in which the page base walks its controls, as one row of a table.

#include "framework/AttributeCtrl.h"
#include "framework/HTMLTagPropertyPage.h"
#include "platform/com/Guid.h"
#include "platform/mfc/ResourceModule.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace pagetest {

struct PageCase {
    const char* what;
    std::function<std::unique_ptr<CHTMLTagPropertyPage>()> make;
    UINT captionId;
    const char* helpGUID;
    std::vector<std::string> registration; // attribute names in order
};

inline void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.what;
}

template <class T> std::function<std::unique_ptr<CHTMLTagPropertyPage>()> Make() {
    return [] { return std::make_unique<T>(); };
}

inline void ExpectIdentityAndRegistrationOrder(const PageCase& c) {
    std::unique_ptr<CHTMLTagPropertyPage> page = c.make();
    EXPECT_EQ(page->GetCaptionID(), c.captionId);
    EXPECT_EQ(com::GuidToString(page->GetPageHelpGUID()), c.helpGUID);

    mfc::ResourceModuleScope resources(tagprops::ResourceModule());
    std::vector<std::string> names;
    CPtrList* controls = page->GetControls();
    for (POSITION pos = controls->GetHeadPosition(); pos;)
        names.emplace_back(static_cast<CAttributeCtrl*>(controls->GetNext(pos))->GetAttributeName());
    EXPECT_EQ(names, c.registration);
}

} // namespace pagetest
