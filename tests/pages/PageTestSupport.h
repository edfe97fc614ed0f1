#pragma once
// What the page tests share: a row of a page's identity (caption, help topic,
// registration order), its check, and a run that opens every tab of a sheet and
// presses OK, telling which pages thought themselves modified.

#include "framework/AttributeCtrl.h"
#include "framework/HTMLTagPropertyPage.h"
#include "platform/com/Guid.h"
#include "platform/mfc/ResourceModule.h"
#include "tests/support/SheetTestSupport.h"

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

inline constexpr UINT kNoCaption = static_cast<UINT>(-1);

inline void ExpectIdentityAndRegistrationOrder(const PageCase& c) {
    std::unique_ptr<CHTMLTagPropertyPage> page = c.make();
    EXPECT_EQ(page->GetCaptionID(), c.captionId);
    EXPECT_EQ(com::GuidToString(page->GetPageHelpGUID()), c.helpGUID);

    mfc::ResourceModuleScope resources(tagprops::ResourceModule());
    page->RegisterControls();
    std::vector<std::string> names;
    CPtrList* controls = page->GetControls();
    for (POSITION pos = controls->GetHeadPosition(); pos;)
        names.emplace_back(static_cast<CAttributeCtrl*>(controls->GetNext(pos))->GetAttributeName());
    EXPECT_EQ(names, c.registration);
}

// Activates every page of the sheet in turn, as a user clicking through the
// tabs, then presses OK. Answers the captions of the pages that reported
// themselves modified.
inline std::vector<std::string> OpenEveryTabAndOK(CHTMLTagPropertySheet& sheet, int* result = nullptr) {
    std::vector<std::string> modified;
    sheettest::SheetRun run(sheet, {std::function<void()>([&] {
                                        for (int i = 0; i < sheet.GetPageCount(); ++i) {
                                            sheet.SetActivePage(i);
                                            auto* page =
                                                dynamic_cast<CHTMLTagPropertyPage*>(sheet.GetPage(i));
                                            if (page && page->IsPageModified())
                                                modified.emplace_back(page->GetPageCaption());
                                        }
                                    }),
                                    sheettest::OK()});
    if (result)
        *result = run.result;
    return modified;
}

} // namespace pagetest
