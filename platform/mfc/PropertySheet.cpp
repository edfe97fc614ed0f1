/*
 * Runs a modal sheet of tabbed pages from creation to cleanup. DoModal builds the frame, sends it
 * WM_INITDIALOG to show the start page, and runs a modal loop until EndDialog ends it. Button
 * clicks, tab changes and PSM messages all arrive in DefWindowProc, which passes them to
 * ActivatePage, ApplyAll or CancelAll; these ask the pages through NotifyPage, where zero means
 * consent. The page list and the tab items share one index, and m_nActive is -1 while no page is
 * active. Page code can close the sheet during a notification, so window handles are tested again
 * after such calls.
 */
#include "platform/mfc/PropertySheet.h"

#include "platform/mfc/Button.h"
#include "platform/mfc/Display.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/PropertyPage.h"
#include "platform/mfc/ResourceModule.h"
#include "platform/mfc/TabCtrl.h"
#include "platform/mfc/WndTable.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

using namespace mfc::detail;

namespace {
// Layout of the frame in dialog units.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;

struct SheetButton {
    int id;
    const char* text;
};
// Buttons are created and placed from left to right in this order.
constexpr SheetButton kButtons[] = {
    {IDOK, "OK"}, {IDCANCEL, "Cancel"}, {ID_APPLY_NOW, "&Apply"}, {IDHELP, "Help"}};
} // namespace

CPropertySheet::CPropertySheet() = default;

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd) {
    // The index is stored unchecked because no pages exist yet; OnInitDialog clamps it.
    m_psh.nStartPage = iSelectPage;
    m_strCaption.LoadString(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_strCaption(pszCaption) {
    m_psh.nStartPage = iSelectPage;
}

CPropertySheet::~CPropertySheet() {
    if (m_hWnd) {
        DestroyWindow();
    }
    // Pages may outlive the sheet. Clearing their back pointer keeps their destructors from
    // calling RemovePage on a sheet that is gone.
    for (CPropertyPage* page : m_pages) {
        page->m_pSheet = nullptr;
    }
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    // A null page or one already in the list is ignored, so a page has one index at most, which
    // GetPageIndex relies on.
    if (!pPage || GetPageIndex(pPage) >= 0) {
        return;
    }
    m_pages.push_back(pPage);
    pPage->m_pSheet = this;
    // Before the window exists there is no tab control; CreateSheetWindow then inserts the tabs
    // for the pages collected so far.
    if (CTabCtrl* tab = GetTabControl()) {
        tab->InsertItem(static_cast<int>(m_pages.size()) - 1, pPage->GetCaption().GetString());
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
    int index = GetPageIndex(pPage);
    if (index >= 0) {
        RemovePage(index);
    }
}

void CPropertySheet::RemovePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) {
        return;
    }
    CPropertyPage* page = m_pages[static_cast<std::size_t>(nPage)];
    const bool wasActive = nPage == m_nActive;
    if (page->m_hWnd) {
        // The handle is needed to find the entry, so this comes before the window is destroyed.
        std::erase(m_changedPages, page->m_hWnd);
        page->DestroyWindow();
    }
    page->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + nPage);
    if (CTabCtrl* tab = GetTabControl()) {
        tab->DeleteItem(nPage);
    }
    // Pages behind the removed one move down by one. With page 2 active, removing page 0 makes the
    // active index 1.
    if (m_nActive > nPage) {
        --m_nActive;
    } else if (wasActive) {
        // With -1, ActivatePage neither takes the new page for the active one nor asks a page to
        // let go. If page 2 of three was active and is removed, min(2, 1) selects page 1; if page
        // 0 was, its successor, now page 0, is selected.
        m_nActive = -1;
        if (m_hWnd && !m_pages.empty()) {
            ActivatePage(std::min(nPage, GetPageCount() - 1), FALSE);
        }
    }
    UpdateApplyButton();
}

int CPropertySheet::GetPageCount() const {
    return static_cast<int>(m_pages.size());
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    return (nPage >= 0 && nPage < GetPageCount()) ? m_pages[static_cast<std::size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
    auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    // Until the window exists, the active page is the one the sheet will start with, or null if
    // that index is out of range.
    if (!m_hWnd) {
        return GetPage(static_cast<int>(m_psh.nStartPage));
    }
    return GetPage(m_nActive);
}

int CPropertySheet::GetActiveIndex() const {
    return m_hWnd ? m_nActive : static_cast<int>(m_psh.nStartPage);
}

BOOL CPropertySheet::SetActivePage(int nPage) {
    if (!m_hWnd) {
        if (nPage < 0 || nPage >= GetPageCount()) {
            return FALSE;
        }
        m_psh.nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    return ActivatePage(nPage, FALSE);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) {
    return SetActivePage(GetPageIndex(pPage));
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    return ::IsWindow(m_hTab) ? dynamic_cast<CTabCtrl*>(CWnd::FromHandle(m_hTab)) : nullptr;
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle) {
    CString text(lpszText);
    m_strCaption = (nStyle & PSH_PROPTITLE) ? CString("Properties for ") + text : text;
    if (m_hWnd) {
        SetWindowText(m_strCaption.GetString());
    }
}

BOOL CPropertySheet::PressButton(int nButton) {
    if (!m_hWnd) {
        return FALSE;
    }
    int id = 0;
    // The button becomes the same WM_COMMAND that DefWindowProc handles for a click. TRUE says
    // that the command was sent, not that the pages accepted it.
    switch (nButton) {
    case PSBTN_OK:
        id = IDOK;
        break;
    case PSBTN_CANCEL:
        id = IDCANCEL;
        break;
    case PSBTN_APPLYNOW:
        id = ID_APPLY_NOW;
        break;
    case PSBTN_HELP:
        id = IDHELP;
        break;
    default:
        return FALSE;
    }
    ::SendMessage(m_hWnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
    return TRUE;
}

void CPropertySheet::EndDialog(int nEndID) {
    // This ends the loop that DoModal is waiting in; DoModal's Restore then destroys the window if
    // it still exists.
    mfc::EndModalLoop(m_hWnd, nEndID);
}

CRect CPropertySheet::PageRect() const {
    CRect r;
    if (!::IsWindow(m_hTab)) {
        return r;
    }
    ::GetWindowRect(m_hTab, &r);
    // The tab's rectangle comes in screen coordinates, while pages are placed in the sheet's
    // client area. TCM_ADJUSTRECT with FALSE then shrinks it to the part inside the tab control
    // that a page fills.
    ScreenToClient(&r);
    ::SendMessage(m_hTab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(static_cast<LPRECT>(r)));
    return r;
}

BOOL CPropertySheet::CreateSheetWindow() {
    // The sheet takes the font of its first page's template, so that dialog units agree.
    mfc::FontSpec fontSpec;
    if (!m_pages.empty()) {
        fontSpec = TemplateFont(m_pages.front()->ResolveTemplate());
    }
    CFont font(fontSpec);
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : mfc::ActiveModalWindow();

    CREATESTRUCT cs;
    cs.hwndParent = owner;
    cs.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK | DS_SETFONT;
    cs.dwExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    cs.lpszName = m_strCaption.GetString();
    cs.lpszClass = mfc::kDialogClass;
    if (!CreateAttached(*this, cs, &font)) {
        return FALSE;
    }
    HWND self = m_hWnd;

    const mfc::FontMetrics m = mfc::GetDisplay().GetFontMetrics(fontSpec);
    auto px = [&](int dlu) { return m.DialogUnitsX(dlu); };
    auto py = [&](int dlu) { return m.DialogUnitsY(dlu); };
    int pageW = 0;
    int pageH = 0;
    // The page area takes the largest width and the largest height separately, so templates of 200
    // by 100 and 150 by 180 units give an area for 200 by 180.
    for (CPropertyPage* page : m_pages) {
        CSize size = page->GetTemplateSize();
        pageW = std::max(pageW, px(size.cx));
        pageH = std::max(pageH, py(size.cy));
    }
    RECT tabRect{0, 0, pageW, pageH};
    // The tab control's size follows from the page area it must hold.
    HWND tab = CreateControl(mfc::kTabControlClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS,
                             0, RECT{0, 0, 0, 0}, self, AFX_IDC_TAB_CONTROL);
    if (!tab) {
        return FALSE;
    }
    // GetTabControl and PageRect work from this handle, so tabs and pages can be placed only after
    // it is set.
    m_hTab = tab;
    ::SendMessage(tab, WM_SETFONT, reinterpret_cast<WPARAM>(&font), FALSE);
    ::SendMessage(tab, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&tabRect));
    const int tabW = tabRect.right - tabRect.left;
    const int tabH = tabRect.bottom - tabRect.top;
    CWnd::FromHandle(tab)->MoveWindow(px(kMargin), py(kMargin), tabW, tabH);
    // Tabs are inserted in page order, which makes tab i stand for page i.
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        CString caption = m_pages[i]->GetCaption();
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(caption.GetString());
        ::SendMessage(tab, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    }

    const int clientW = px(kMargin) * 2 + tabW;
    const int buttonsTop = py(kMargin) + tabH + py(kMargin);
    const int clientH = buttonsTop + py(kButtonHeight) + py(kMargin);
    MoveWindow(0, 0, clientW, clientH);

    bool hasHelp = (m_psh.dwFlags & PSH_HASHELP) != 0;
    for (CPropertyPage* page : m_pages) {
        hasHelp = hasHelp || (page->m_psp.dwFlags & PSP_HASHELP);
    }
    // Buttons are right-aligned; a hidden Help button leaves no gap.
    const int count = hasHelp ? 4 : 3;
    // The row ends one margin from the right edge. If a unit were one pixel and the client 300
    // wide, three buttons would start at 300 - 7 - 150 - 8 = 135, then at 189 and 243, and end at
    // 293.
    int x = clientW - px(kMargin) - count * px(kButtonWidth) - (count - 1) * px(kButtonGap);
    for (const SheetButton& b : kButtons) {
        const bool isHelp = b.id == IDHELP;
        DWORD style = WS_CHILD | WS_TABSTOP | (b.id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        if (!isHelp || hasHelp) {
            style |= WS_VISIBLE;
        }
        if (b.id == ID_APPLY_NOW) {
            style |= WS_DISABLED;
            // Apply is hidden rather than left out, so UpdateApplyButton still finds it and it
            // keeps its place in the row.
            if (m_psh.dwFlags & PSH_NOAPPLYNOW) {
                style &= ~WS_VISIBLE;
            }
        }
        RECT r{x, buttonsTop, x + px(kButtonWidth), buttonsTop + py(kButtonHeight)};
        HWND button = CreateControl(mfc::kButtonClass, b.text, style, 0, r, self, b.id);
        if (!button) {
            return FALSE;
        }
        ::SendMessage(button, WM_SETFONT, reinterpret_cast<WPARAM>(&font), FALSE);
        if (!isHelp || hasHelp) {
            x += px(kButtonWidth) + px(kButtonGap);
        }
    }
    return ::IsWindow(self);
}

int CPropertySheet::DoModal() {
    // A sheet that is already open or has no pages does not run. OnInitDialog depends on there
    // being at least one page for its clamp.
    if (m_hWnd || m_pages.empty()) {
        return -1;
    }
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : mfc::ActiveModalWindow();
    // Input is blocked on the top-level window, so a child given as parent is followed up to the
    // first window that is not a child.
    while (::IsWindow(owner) && (::GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) {
        owner = ::GetParent(owner);
    }
    // An owner that was already disabled, for instance by another modal dialog, must stay disabled
    // when this sheet closes.
    const bool ownerWasEnabled = ::IsWindow(owner) && ::IsWindowEnabled(owner);
    // Cleanup runs on every way out, including a failed creation and an exception. It also resets
    // the state of this run so that the sheet can be shown again: the page windows will be new, so
    // their next activation counts as the first.
    struct Restore {
        CPropertySheet* self;
        HWND owner;
        bool enable;
        ~Restore() {
            if (self->m_hWnd) {
                self->DestroyWindow();
            }
            self->m_hTab = nullptr;
            self->m_nActive = -1;
            self->m_changedPages.clear();
            for (CPropertyPage* page : self->m_pages) {
                page->m_bFirstSetActive = TRUE;
                page->m_bModified = FALSE;
            }
            if (enable && ::IsWindow(owner)) {
                ::EnableWindow(owner, TRUE);
            }
        }
    } restore{this, owner, ownerWasEnabled};

    if (!CreateSheetWindow()) {
        return -1;
    }
    if (ownerWasEnabled) {
        ::EnableWindow(owner, FALSE);
    }
    // Initialisation may close the sheet and clear m_hWnd, so the copied handle is what gets
    // tested and passed to the loop.
    HWND self = m_hWnd;
    mfc::RunGuarded(self, [self] { ::SendMessage(self, WM_INITDIALOG, 0, 0); });
    if (!::IsWindow(self)) {
        return -1;
    }
    ::ShowWindow(self, SW_SHOW);
    return mfc::RunModalLoop(self);
}

BOOL CPropertySheet::OnInitDialog() {
    // With three pages, a start index of 9 becomes 2.
    int start = std::clamp(static_cast<int>(m_psh.nStartPage), 0, GetPageCount() - 1);
    if (!ActivatePage(start, FALSE)) {
        // If the start page refuses or cannot be created, the first page that accepts is used. The
        // loop stops as soon as m_nActive is set.
        for (int i = 0; i < GetPageCount() && m_nActive < 0; ++i) {
            ActivatePage(i, FALSE);
        }
    }
    // The focus starts on the first control of the page that can take it.
    if (CPropertyPage* page = GetActivePage(); page && page->m_hWnd) {
        HWND first = NextTabItem(page->m_hWnd, nullptr, false);
        GotoDlgCtrl(first ? first : m_hTab);
    }
    return TRUE;
}

void CPropertySheet::RecalcLayout() {
    const CRect r = PageRect();
    for (CPropertyPage* page : m_pages) {
        // Pages not yet created are skipped; ActivatePage gives them their place when it creates
        // them.
        if (page->m_hWnd) {
            page->MoveWindow(r.left, r.top, r.Width(), r.Height());
        }
    }
}

LRESULT CPropertySheet::NotifyPage(CPropertyPage* pPage, UINT code, LPARAM lParam) {
    // Zero reads as consent to the callers, so a page without a window never blocks a change.
    if (!pPage || !pPage->m_hWnd) {
        return 0;
    }
    PSHNOTIFY notify;
    // CPropertyPage::OnNotify compares this handle with its sheet's window to recognise a page
    // event.
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = 0;
    notify.hdr.code = code;
    notify.lParam = lParam;
    return ::SendMessage(pPage->m_hWnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notify));
}

// The order is: the old page consents, the new one is created if needed and accepts, and only then
// do visibility and m_nActive change. A refusal on the way therefore leaves the old page visible
// and its index in place.
BOOL CPropertySheet::ActivatePage(int nPage, BOOL bFromTab) {
    if (nPage < 0 || nPage >= GetPageCount() || !m_hWnd) {
        return FALSE;
    }
    if (nPage == m_nActive) {
        return TRUE;
    }
    CTabCtrl* tab = GetTabControl();
    if (!bFromTab && tab && !tab->CanSelectItem(nPage)) {
        return FALSE; // a disabled tab cannot be activated
    }
    CPropertyPage* old = GetPage(m_nActive);
    // On a click on a tab the page was already asked at TCN_SELCHANGING; asking again would save
    // and validate its controls twice.
    if (!bFromTab && old && NotifyPage(old, PSN_KILLACTIVE) != 0) {
        return FALSE;
    }
    CPropertyPage* page = m_pages[static_cast<std::size_t>(nPage)];
    if (!page->m_hWnd) {
        if (!page->CreatePage(this)) {
            return FALSE;
        }
        const CRect r = PageRect();
        // Placing the page behind the tab control in the window order makes its controls follow
        // the tabs when moving with the Tab key.
        page->SetWindowPos(CWnd::FromHandle(m_hTab), r.left, r.top, r.Width(), r.Height(), SWP_NOACTIVATE);
    }
    if (NotifyPage(page, PSN_SETACTIVE) != 0) {
        return FALSE;
    }
    // The page's handler may have closed the sheet or destroyed the page.
    if (!m_hWnd || !page->m_hWnd) {
        return FALSE;
    }
    if (old && old->m_hWnd && old != page) {
        old->ShowWindow(SW_HIDE);
    }
    page->ShowWindow(SW_SHOW);
    // The index is set before the tab control is told, so a nested request for the same page
    // returns at once.
    m_nActive = nPage;
    if (::IsWindow(m_hTab)) {
        ::SendMessage(m_hTab, TCM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
    }
    NotifyChanged(WindowChange::Selection);
    return TRUE;
}

BOOL CPropertySheet::ApplyAll(BOOL bOK) {
    // Letting go makes the active page save its controls, so its members are current before it is
    // asked to apply.
    if (CPropertyPage* active = GetActivePage(); active && NotifyPage(active, PSN_KILLACTIVE) != 0) {
        return FALSE;
    }
    // The loop walks a copy, so a handler that adds or removes pages does not disturb the
    // iteration.
    std::vector<CPropertyPage*> pages = m_pages;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        CPropertyPage* page = pages[i];
        if (!page->m_hWnd) {
            continue; // a page never shown has nothing to apply
        }
        LRESULT result = NotifyPage(page, PSN_APPLY, bOK);
        if (!m_hWnd) {
            return FALSE;
        }
        // Only PSNRET_INVALID brings the refusing page to the front; any other answer but
        // PSNRET_NOERROR just stops. Pages before it have applied by then and those after it are
        // not asked: if the second of three refuses, the first has written and the third has not.
        if (result == PSNRET_INVALID) {
            ActivatePage(GetPageIndex(page), FALSE);
        }
        if (result != PSNRET_NOERROR) {
            return FALSE;
        }
    }
    // The change marks go only after every shown page has accepted, so Apply stays available after
    // a refusal.
    m_changedPages.clear();
    for (CPropertyPage* page : m_pages) {
        page->m_bModified = FALSE;
    }
    UpdateApplyButton();
    return TRUE;
}

void CPropertySheet::CancelAll() {
    // Only the active page can veto the cancel; after that, each page with a window is told to
    // reset and its answer is ignored.
    if (CPropertyPage* active = GetActivePage(); active && NotifyPage(active, PSN_QUERYCANCEL) != 0) {
        return;
    }
    std::vector<CPropertyPage*> pages = m_pages;
    for (CPropertyPage* page : pages) {
        if (page->m_hWnd) {
            NotifyPage(page, PSN_RESET);
        }
    }
    EndDialog(IDCANCEL);
}

void CPropertySheet::PageChanged(HWND hPage, BOOL bChanged) {
    // A handle is listed at most once, so two reports of a change are undone by a single
    // PSM_UNCHANGED.
    auto it = std::find(m_changedPages.begin(), m_changedPages.end(), hPage);
    if (bChanged && it == m_changedPages.end()) {
        m_changedPages.push_back(hPage);
    } else if (!bChanged && it != m_changedPages.end()) {
        m_changedPages.erase(it);
    }
    UpdateApplyButton();
}

void CPropertySheet::UpdateApplyButton() {
    HWND apply = ::GetDlgItem(m_hWnd, ID_APPLY_NOW);
    if (apply) {
        // Handles of destroyed pages are dropped first, since they would otherwise keep Apply
        // enabled.
        std::erase_if(m_changedPages, [](HWND h) { return !::IsWindow(h); });
        ::EnableWindow(apply, m_changedPages.empty() ? FALSE : TRUE);
    }
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // DoModal sends this message itself once the frame and its buttons exist.
    if (message == WM_INITDIALOG) {
        return OnInitDialog();
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CPropertySheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        if (HIWORD(wParam) != BN_CLICKED) {
            break;
        }
        switch (LOWORD(wParam)) {
        case IDOK:
            // A refusal keeps the loop running, so the sheet stays open.
            if (ApplyAll(TRUE)) {
                EndDialog(IDOK);
            }
            return 0;
        case IDCANCEL:
            CancelAll();
            return 0;
        case ID_APPLY_NOW:
            ApplyAll(FALSE);
            return 0;
        case IDHELP:
            NotifyPage(GetActivePage(), PSN_HELP);
            return 0;
        default:
            break;
        }
        break;
    }
    case WM_CLOSE:
        CancelAll();
        return 0;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (!header || header->hwndFrom != m_hTab) {
            break;
        }
        if (header->code == TCN_SELCHANGING) {
            // Leaving the page needs its consent.
            CPropertyPage* active = GetActivePage();
            // The page's answer is returned as it is: nonzero keeps the tab control from changing
            // its selection.
            return active ? NotifyPage(active, PSN_KILLACTIVE) : 0;
        }
        if (header->code == TCN_SELCHANGE) {
            // The control has already moved its selection. If page 0 is active and page 2 refuses
            // after a click, m_nActive is still 0 and the guard below selects tab 0 again.
            const int wanted = static_cast<int>(::SendMessage(m_hTab, TCM_GETCURSEL, 0, 0));
            // The tab shows the active page whatever happens, also when a page's
            // initialisation throws.
            struct KeepTabInStep {
                CPropertySheet* sheet;
                ~KeepTabInStep() {
                    if (::IsWindow(sheet->m_hTab) && sheet->m_nActive >= 0) {
                        ::SendMessage(sheet->m_hTab, TCM_SETCURSEL, static_cast<WPARAM>(sheet->m_nActive), 0);
                    }
                }
            } keep{this};
            ActivatePage(wanted, TRUE);
            return 0;
        }
        break;
    }
    case PSM_GETTABCONTROL:
        return reinterpret_cast<LRESULT>(m_hTab);
    case PSM_GETCURRENTPAGEHWND: {
        CPropertyPage* page = GetActivePage();
        return reinterpret_cast<LRESULT>(page ? page->m_hWnd : nullptr);
    }
    case PSM_SETCURSEL: {
        int index = static_cast<int>(wParam);
        // A page handle takes precedence over the index; if no page has that window, the index in
        // wParam is used.
        if (lParam) {
            for (int i = 0; i < GetPageCount(); ++i) {
                if (m_pages[static_cast<std::size_t>(i)]->m_hWnd == reinterpret_cast<HWND>(lParam)) {
                    index = i;
                }
            }
        }
        return ActivatePage(index, FALSE);
    }
    case PSM_CHANGED:
        PageChanged(reinterpret_cast<HWND>(wParam), TRUE);
        return 0;
    case PSM_UNCHANGED:
        PageChanged(reinterpret_cast<HWND>(wParam), FALSE);
        return 0;
    case PSM_APPLY:
        return ApplyAll(FALSE);
    case PSM_PRESSBUTTON:
        return PressButton(static_cast<int>(wParam));
    case PSM_SETTITLE:
        SetTitle(reinterpret_cast<LPCTSTR>(lParam), static_cast<UINT>(wParam));
        return 0;
    case PSM_CANCELTOCLOSE:
        ::SetWindowText(::GetDlgItem(m_hWnd, IDCANCEL), "Close");
        return 0;
    case PSM_QUERYSIBLINGS:
        // Pages are asked in order until one gives a nonzero answer, which ends the query.
        for (CPropertyPage* page : m_pages) {
            if (page->m_hWnd) {
                if (LRESULT r = ::SendMessage(page->m_hWnd, PSM_QUERYSIBLINGS, wParam, lParam)) {
                    return r;
                }
            }
        }
        return 0;
    default:
        break;
    }
    LRESULT result = 0;
    // Messages the sheet does not answer itself get dialog handling first, and the plain window
    // default only if that declines.
    if (DialogManager(m_hWnd, message, wParam, lParam, result)) {
        return result;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
