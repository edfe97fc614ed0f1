/*
 * Deletes the pages if the list owns them, and translates between pages and 0-based positions.
 */
#include "framework/HTMLTagPropertyPageList.h"

#include "framework/HTMLTagPropertyPage.h"

CHTMLTagPropertyPageList::~CHTMLTagPropertyPageList() {
    if (!m_bOwnsPages)
        return;
    // GetNext moves on before the page is deleted. The cast is needed because the list stores
    // untyped pointers.
    for (POSITION pos = GetHeadPosition(); pos;)
        delete static_cast<CHTMLTagPropertyPage*>(GetNext(pos));
    RemoveAll();
}

CHTMLTagPropertyPage* CHTMLTagPropertyPageList::GetPage(int index) const {
    if (index < 0)
        return nullptr;
    POSITION pos = FindIndex(index);
    return pos ? static_cast<CHTMLTagPropertyPage*>(GetAt(pos)) : nullptr;
}

int CHTMLTagPropertyPageList::IndexOf(const CHTMLTagPropertyPage* pPage) const {
    int index = 0;
    for (POSITION pos = GetHeadPosition(); pos; ++index) {
        if (GetNext(pos) == pPage)
            return index;
    }
    return -1;
}
