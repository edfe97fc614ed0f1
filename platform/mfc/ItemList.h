#pragma once
// The list behind a combo box and a list box: item texts with item data and the
// index of the selected item, which follows the items when others are inserted
// or deleted before it. Private to the window model's own sources.

#include "platform/mfc/WndHandle.h"

#include <string>
#include <string_view>
#include <vector>

class CString;

namespace mfc::detail {

class ItemList {
public:
    // What the operations answer on failure; both controls use the same values
    // (CB_ERR and LB_ERR, CB_ERRSPACE and LB_ERRSPACE).
    static constexpr int kError = -1;
    static constexpr int kNoSpace = -2;

    int Count() const { return static_cast<int>(m_items.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    const std::string& Text(int index) const { return Item(index).text; }
    DWORD_PTR Data(int index) const { return Item(index).data; }
    void SetData(int index, DWORD_PTR data) { Item(index).data = data; }

    int Selected() const { return m_selected; }
    void SetSelected(int index) { m_selected = index; }

    // Inserts text at index, or with a negative index at the end (sorted: before
    // the first item that sorts after it, ignoring case). Answers where it went,
    // kError for a null text or an index past the end, kNoSpace when full.
    int Insert(int index, const char* text, bool sorted);
    // Deletes one item (index must be valid); a selection after it moves up.
    // Answers whether it was the selected item; the caller then clears the
    // selection, with the notifications its control sends.
    bool Erase(int index);
    // Deletes every item; the caller clears the selection as after Erase.
    void Clear();
    // The first item after startAfter, wrapping around, whose text equals text
    // (exact) or starts with it, ignoring case; kError when none does.
    int Find(int startAfter, const char* text, bool exact) const;
    // Copies an item's text and its terminator into buffer, which the caller has
    // sized from the text's length; answers the length, kError for a bad index.
    int CopyText(int index, char* buffer) const;

private:
    struct Entry {
        std::string text;
        DWORD_PTR data = 0;
    };
    const Entry& Item(int index) const { return m_items[static_cast<std::size_t>(index)]; }
    Entry& Item(int index) { return m_items[static_cast<std::size_t>(index)]; }

    std::vector<Entry> m_items;
    int m_selected = -1;
};

// An item's text read through the control's length and text messages (CB_GETLBTEXTLEN
// and CB_GETLBTEXT, or LB_GETTEXTLEN and LB_GETTEXT); empty for a bad index.
void ReadItemText(HWND control, UINT lengthMessage, UINT textMessage, int index, CString& rString);

} // namespace mfc::detail
