// The built-in window classes and the behaviour every window shares.

#include "platform/mfc/Button.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Display.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/ListBox.h"
#include "platform/mfc/ListCtrl.h"
#include "platform/mfc/Static.h"
#include "platform/mfc/TabCtrl.h"
#include "platform/mfc/TreeCtrl.h"
#include "platform/mfc/WndTable.h"

#include <array>

namespace mfc::detail {
namespace {

// All wrapper types share this one signature, so a row of the class table can hold a plain
// function pointer that builds the right derived object and hands it over as an owned CWnd.
template <class T> std::unique_ptr<CWnd> MakeWrapper() {
    return std::make_unique<T>();
}

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. A null state factory means the class keeps no extra state; CreateRecord tests for
// that before calling it.
const std::array<WindowClassInfo, 9>& Classes() {
    static const std::array<WindowClassInfo, 9> classes{{
        {kEditClass, &EditProc, &MakeEditState, &MakeWrapper<CEdit>},
        {kButtonClass, &ButtonProc, &MakeButtonState, &MakeWrapper<CButton>},
        {kStaticClass, &StaticProc, nullptr, &MakeWrapper<CStatic>},
        {kComboBoxClass, &ComboProc, &MakeComboState, &MakeWrapper<CComboBox>},
        {kListBoxClass, &ListBoxProc, &MakeListBoxState, &MakeWrapper<CListBox>},
        {kListViewClass, &ListViewProc, &MakeListViewState, &MakeWrapper<CListCtrl>},
        {kTabControlClass, &TabProc, &MakeTabState, &MakeWrapper<CTabCtrl>},
        {kTreeViewClass, &TreeViewProc, &MakeTreeViewState, &MakeWrapper<CTreeCtrl>},
        {kDialogClass, &DialogProc, nullptr, &MakeWrapper<CWnd>},
    }};
    return classes;
}

} // namespace

// The search ignores case and always yields a usable entry. CreateRecord then stores the table's
// spelling of the name, which lets later code compare className exactly, as ComboOf does.
const WindowClassInfo& FindClass(std::string_view name) {
    for (const WindowClassInfo& info : Classes()) {
        if (EqualsNoCase(info.name, name)) {
            return info;
        }
    }
    // Classes the model does not know (custom controls) behave as plain windows.
    static const WindowClassInfo generic{"", &GenericProc, nullptr, &MakeWrapper<CWnd>};
    return generic;
}

LRESULT GenericProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_SETTEXT: {
        const char* text = TextArg(lParam);
        std::string value = text ? text : "";
        // Setting the text it already has still succeeds, but observers hear only of real changes.
        if (rec.text != value) {
            rec.text = std::move(value);
            NotifyObservers(rec.handle, WindowChange::Text);
        }
        return TRUE;
    }
    case WM_GETTEXT:
        return CopyOut(rec.text, reinterpret_cast<char*>(lParam), static_cast<std::size_t>(wParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(rec.text.size());
    case WM_SETFONT: {
        auto* font = reinterpret_cast<CFont*>(wParam);
        if (!font) {
            return 0;
        }
        // The record holds its own CFont object, and WM_GETFONT hands out the address of that
        // member, so the result must not be used after the window is gone. A null font leaves the
        // earlier one in place.
        rec.font = *font;
        rec.hasFont = true;
        NotifyObservers(rec.handle, WindowChange::Font);
        return 0;
    }
    case WM_GETFONT:
        return rec.hasFont ? reinterpret_cast<LRESULT>(&rec.font) : 0;
    case WM_CLOSE:
        // This can free the record, so rec must not be touched afterwards.
        DestroyWindowImpl(rec.handle);
        return 0;
    default:
        return 0;
    }
}

LRESULT DialogProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The dialog manager gets the first look. It turns WM_CLOSE into a Cancel command, so the
    // destroying branch of GenericProc is not reached for dialogs.
    if (DialogManager(rec.handle, message, wParam, lParam, result)) {
        return result;
    }
    return GenericProc(rec, message, wParam, lParam);
}

LRESULT StaticProc(WindowRecord& rec, UINT message, WPARAM wParam, LPARAM lParam) {
    return GenericProc(rec, message, wParam, lParam);
}

} // namespace mfc::detail
