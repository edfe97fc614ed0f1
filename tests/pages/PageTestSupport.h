#pragma once
// What the page tests share beside a page's identity (PageIdentity.h): the
// caption id of a page without one, and a run that opens every tab of a sheet
// and presses OK, telling which pages thought themselves modified.

#include "framework/HTMLTagPropertyPage.h"
#include "tests/support/SheetTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace pagetest {

inline constexpr UINT kNoCaption = static_cast<UINT>(-1);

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
