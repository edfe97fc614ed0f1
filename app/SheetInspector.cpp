/*
 * Takes a snapshot of a property sheet as plain data: title, buttons, tabs with the controls of
 * their pages, and any other modal window that is active. InspectSheet gathers it in one pass, and
 * SheetTabControl finds the object through which the tabs are read.
 */
#include "app/SheetInspector.h"

#include "app/ControlInspector.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/PropertyPage.h"
#include "platform/mfc/PropertySheet.h"
#include "platform/mfc/TabCtrl.h"

namespace tagprops::app {

// Prefers the object permanently attached to the same handle, which may be of a class derived from
// CTabCtrl. The result can be null or have no window, so callers must test for both.
CTabCtrl* SheetTabControl(const CPropertySheet& sheet) {
    CTabCtrl* tab = sheet.GetTabControl();
    if (!tab || !tab->m_hWnd)
        return tab;
    if (auto* own = dynamic_cast<CTabCtrl*>(CWnd::FromHandlePermanent(tab->m_hWnd)))
        return own;
    return tab;
}

SheetState InspectSheet(const CPropertySheet& sheet) {
    SheetState state;
    state.title = mfc::WindowText(sheet.m_hWnd);
    struct SheetButton {
        int id;
        const char* name;
    };
    for (SheetButton button : {SheetButton{IDOK, "OK"}, SheetButton{IDCANCEL, "Cancel"},
                               SheetButton{ID_APPLY_NOW, "Apply"}, SheetButton{IDHELP, "Help"}}) {
        HWND hWnd = GetDlgItem(sheet.m_hWnd, button.id);
        ButtonState buttonState;
        buttonState.id = button.id;
        // A button the sheet lacks is still listed, under its fixed name, as hidden and disabled.
        buttonState.text = hWnd ? mfc::WindowText(hWnd) : std::string(button.name);
        buttonState.visible = hWnd && IsWindowVisible(hWnd);
        buttonState.enabled = hWnd && IsWindowEnabled(hWnd);
        state.buttons.push_back(std::move(buttonState));
    }
    CTabCtrl* tab = SheetTabControl(sheet);
    int active = sheet.GetActiveIndex();
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        TabState tabState;
        CPropertyPage* page = sheet.GetPage(i);
        tabState.caption = tab && tab->m_hWnd ? std::string(static_cast<LPCTSTR>(tab->GetItemText(i))) : "";
        // With no tab window to ask, the page counts as enabled.
        tabState.enabled = !tab || !tab->m_hWnd || tab->CanSelectItem(i);
        tabState.active = i == active;
        tabState.created = page && page->m_hWnd;
        // A page without a window is still listed, with no controls.
        if (tabState.created)
            tabState.controls = DescribeControls(page->m_hWnd);
        state.tabs.push_back(std::move(tabState));
    }
    if (HWND modal = mfc::ActiveModalWindow(); modal && modal != sheet.m_hWnd)
        state.dialog = DialogState{mfc::WindowText(modal), DescribeControls(modal)};
    return state;
}

} // namespace tagprops::app
