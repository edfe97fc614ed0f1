#pragma once
// The pages of a sheet in the order they were added. When it owns its pages
// (the sheet sets that), destroying the list destroys every page in it.

#include "framework/Forward.h"
#include "platform/mfc/Collections.h"

class CHTMLTagPropertyPageList : public CPtrList {
public:
    CHTMLTagPropertyPageList() = default;
    ~CHTMLTagPropertyPageList() override;
    CHTMLTagPropertyPageList(const CHTMLTagPropertyPageList&) = delete;
    CHTMLTagPropertyPageList& operator=(const CHTMLTagPropertyPageList&) = delete;

    void SetOwnsPages(BOOL bOwns) { m_bOwnsPages = bOwns; }
    BOOL OwnsPages() const { return m_bOwnsPages; }

    // Typed access: the page at a 0-based index (null when out of range) and
    // the index of a page (-1 when it is not in the list).
    CHTMLTagPropertyPage* GetPage(int index) const;
    int IndexOf(const CHTMLTagPropertyPage* pPage) const;

private:
    BOOL m_bOwnsPages = FALSE;
};
