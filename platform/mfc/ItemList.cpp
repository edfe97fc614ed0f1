/*
 * Keeps item texts, their data and the selected index in step for the list controls, answering
 * failures as codes. Insert and Erase shift the selection so that it stays on its item; when that
 * item itself is erased, or Clear runs, the old index remains until the caller resets it.
 */
#include "platform/mfc/ItemList.h"

#include "platform/mfc/CString.h"
#include "platform/mfc/WndTable.h"

#include <cstring>

namespace mfc::detail {

static_assert(ItemList::kError == CB_ERR && ItemList::kError == LB_ERR);
static_assert(ItemList::kNoSpace == CB_ERRSPACE && ItemList::kNoSpace == LB_ERRSPACE);

int ItemList::Insert(int index, const char* text, bool sorted) {
    if (!text) {
        return kError;
    }
    const int n = Count();
    if (n >= CB_MAXITEMS) {
        return kNoSpace;
    }
    if (index < 0) {
        index = n;
        if (sorted) {
            index = 0;
            // `<=` passes equal texts, so a duplicate goes in after those present: adding "b" to
            // a, B, c answers 2.
            while (index < n && CompareNoCase(Text(index), text) <= 0) {
                ++index;
            }
        }
    }
    if (index > n) {
        return kError;
    }
    m_items.insert(m_items.begin() + index, Entry{text, 0});
    if (m_selected >= index) {
        ++m_selected;
    }
    return index;
}

bool ItemList::Erase(int index) {
    m_items.erase(m_items.begin() + index);
    if (m_selected > index) {
        --m_selected;
        return false;
    }
    return m_selected == index;
}

void ItemList::Clear() {
    m_items.clear();
}

int ItemList::Find(int startAfter, const char* text, bool exact) const {
    const int n = Count();
    if (!text || n == 0) {
        return kError;
    }
    // An invalid startAfter becomes -1, so the search begins at item 0. With 3 items and
    // startAfter 1 the order is 2, 0, 1: the start item comes last.
    const int start = Has(startAfter) ? startAfter : -1;
    for (int step = 1; step <= n; ++step) {
        const int i = (start + step) % n;
        if (exact ? EqualsNoCase(Text(i), text) : StartsWithNoCase(Text(i), text)) {
            return i;
        }
    }
    return kError;
}

int ItemList::CopyText(int index, char* buffer) const {
    if (!Has(index) || !buffer) {
        return kError;
    }
    const std::string& text = Text(index);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

void ReadItemText(HWND control, UINT lengthMessage, UINT textMessage, int index, CString& rString) {
    const auto length = static_cast<int>(::SendMessage(control, lengthMessage, static_cast<WPARAM>(index)));
    if (length < 0) {
        rString.Empty();
        return;
    }
    // The extra byte takes the terminator that the text message writes; resize drops it again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    ::SendMessage(control, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    rString = CString(text);
}

} // namespace mfc::detail
