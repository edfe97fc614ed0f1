/*
 * Builds dialog windows from templates, runs them modally or modelessly, and shows message boxes.
 * Both ways of opening go through CreateFromTemplate and then InitializeDialog, whose
 * WM_INITDIALOG comes back through WindowProc to OnInitDialog, which fills the controls. DoModal
 * then waits in the modal loop until EndDialog supplies the result; OnOK gets there only if
 * UpdateData could save the controls. Handlers can destroy the window during these steps, so the
 * code tests the handle again after them.
 */
#include "platform/mfc/Dialog.h"

#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Display.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/ResourceModule.h"
#include "platform/mfc/WndTable.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

using namespace mfc::detail;

mfc::FontSpec mfc::detail::TemplateFont(const mfc::DialogTemplate& t) {
    mfc::FontSpec font;
    if (!t.fontFace.empty()) {
        font.face = t.fontFace;
    }
    if (t.fontPointSize > 0) {
        font.pointSize = t.fontPointSize;
    }
    return font;
}

namespace {

// Takes a position and a size but returns edges. The far edge is converted as one sum, so an item
// with x 10 and cx 40 ends on exactly the pixel where an item with x 50 starts, whatever the
// rounding.
RECT MapRect(const mfc::FontMetrics& m, int x, int y, int cx, int cy) {
    return RECT{m.DialogUnitsX(x), m.DialogUnitsY(y), m.DialogUnitsX(x + cx), m.DialogUnitsY(y + cy)};
}

} // namespace

CDialog::CDialog() = default;
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}
// Only the address is kept, and OnInitDialog and MapDialogRect read through it later, so the
// template has to outlive its use by the dialog.
CDialog::CDialog(const mfc::DialogTemplate& dialogTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(static_cast<UINT>(dialogTemplate.id)), m_pParentWnd(pParentWnd),
      m_pTemplate(&dialogTemplate) {}

// By now the derived part is gone, so messages sent during this destruction no longer reach a
// derived class's overrides.
CDialog::~CDialog() {
    if (m_hWnd) {
        DestroyWindow();
    }
}

const mfc::DialogTemplate& CDialog::ResolveTemplate() {
    if (!m_pTemplate) {
        m_pTemplate = &mfc::AfxLoadDialogOrThrow(static_cast<int>(m_nIDTemplate));
    }
    return *m_pTemplate;
}

BOOL CDialog::CreateFromTemplate(const mfc::DialogTemplate& t, CWnd* pParentWnd, DWORD extraStyle,
                                 DWORD removeStyle) {
    if (m_hWnd) {
        return FALSE;
    }
    m_pTemplate = &t;
    CFont font(TemplateFont(t));
    const mfc::FontMetrics metrics = mfc::GetDisplay().GetFontMetrics(font.Spec());
    // removeStyle is applied last and wins over both the template and extraStyle.
    const DWORD style = ((t.style | extraStyle) & ~removeStyle);
    const RECT r = MapRect(metrics, t.x, t.y, t.cx, t.cy);

    CREATESTRUCT cs;
    cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    cs.x = r.left;
    cs.y = r.top;
    cs.cx = r.right - r.left;
    cs.cy = r.bottom - r.top;
    // The window starts hidden, and its visible bit is set at the end, once the items and their
    // fonts are in place.
    cs.style = style & ~WS_VISIBLE;
    cs.dwExStyle = t.exStyle | ((style & DS_CONTROL) ? WS_EX_CONTROLPARENT : 0);
    cs.lpszName = t.caption.c_str();
    cs.lpszClass = mfc::kDialogClass;
    if (!CreateAttached(*this, cs, &font)) {
        return FALSE;
    }
    // Creating a child can run handlers that destroy the dialog. The local copy keeps a handle
    // that can still be tested after m_hWnd has changed.
    HWND self = m_hWnd;
    for (const mfc::DialogItemTemplate& item : t.items) {
        const RECT ir = MapRect(metrics, item.x, item.y, item.cx, item.cy);
        HWND child = CreateControl(item.windowClass.c_str(), item.text.c_str(), item.style | WS_CHILD,
                                   item.exStyle, ir, self, item.id);
        if (!::IsWindow(self)) {
            return FALSE;
        }
        if (child) {
            ::SendMessage(child, WM_SETFONT, reinterpret_cast<WPARAM>(&font), FALSE);
            // The edit part of a combo box takes the dialog font too.
            for (HWND grandChild : mfc::ChildWindows(child)) {
                ::SendMessage(grandChild, WM_SETFONT, reinterpret_cast<WPARAM>(&font), FALSE);
            }
        }
    }
    ::SendMessage(self, WM_SETFONT, reinterpret_cast<WPARAM>(&font), FALSE);
    if (style & WS_VISIBLE) {
        if (WindowRecord* r2 = Lookup(self)) {
            r2->style |= WS_VISIBLE;
        }
    }
    return ::IsWindow(self);
}

void CDialog::InitializeDialog() {
    HWND self = m_hWnd;
    HWND first = NextTabItem(self, nullptr, false);
    LRESULT setFocus = ::SendMessage(self, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0);
    if (!::IsWindow(self)) {
        return;
    }
    WindowRecord* rec = Lookup(self);
    const bool topLevel = rec && !(rec->style & WS_CHILD);
    // A nonzero answer from OnInitDialog asks for the default focus; a handler that set the focus
    // itself returns FALSE. A child dialog, such as a page, does not take the focus. The first tab
    // item is looked up again because the handler may have changed the controls.
    if (setFocus && topLevel) {
        HWND target = NextTabItem(self, nullptr, false);
        if (target) {
            mfc::detail::GotoDlgCtrl(target);
        }
    }
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDTemplate = nIDTemplate;
    // Without this, ResolveTemplate would return the template of an earlier call and ignore the
    // new id.
    m_pTemplate = nullptr;
    return CreateIndirect(ResolveTemplate(), pParentWnd);
}

BOOL CDialog::CreateIndirect(const mfc::DialogTemplate& dialogTemplate, CWnd* pParentWnd) {
    if (!CreateFromTemplate(dialogTemplate, pParentWnd ? pParentWnd : m_pParentWnd, 0, 0)) {
        return FALSE;
    }
    InitializeDialog();
    return ::IsWindow(m_hWnd);
}

int CDialog::DoModal() {
    const mfc::DialogTemplate* t = nullptr;
    try {
        t = &ResolveTemplate();
    } catch (const CResourceException&) {
        return -1;
    }
    // The owner is the parent's top-level window, or the modal window that is open.
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : mfc::ActiveModalWindow();
    // A child window cannot own a popup. From a control on a page inside a sheet, the climb passes
    // the page and ends at the sheet.
    while (::IsWindow(owner) && (::GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) {
        owner = ::GetParent(owner);
    }
    const bool ownerWasEnabled = ::IsWindow(owner) && ::IsWindowEnabled(owner);
    CWnd* ownerWnd = CWnd::FromHandle(owner);
    // Runs on every way out, including an exception. Destroying the window lets the same object be
    // opened again, since CreateFromTemplate refuses one that has a window. An owner that was
    // disabled before the call stays disabled.
    struct Restore {
        HWND owner;
        bool enable;
        CDialog* self;
        ~Restore() {
            if (self->m_hWnd) {
                self->DestroyWindow();
            }
            if (enable && ::IsWindow(owner)) {
                ::EnableWindow(owner, TRUE);
            }
        }
    } restore{owner, ownerWasEnabled, this};

    // Even a template written as a visible child opens as a popup, and it stays hidden until
    // InitializeDialog has filled it.
    if (!CreateFromTemplate(*t, ownerWnd, WS_POPUP, WS_CHILD | WS_VISIBLE)) {
        return -1;
    }
    if (ownerWasEnabled) {
        ::EnableWindow(owner, FALSE);
    }
    // A failure while the dialog initialises is reported like any handler's;
    // the dialog opens with what it has.
    mfc::RunGuarded(m_hWnd, [this] { InitializeDialog(); });
    if (!::IsWindow(m_hWnd)) {
        return -1;
    }
    ::ShowWindow(m_hWnd, SW_SHOW);
    return mfc::RunModalLoop(m_hWnd);
}

// A modal dialog only leaves its loop here; DoModal destroys the window afterwards. Outside a
// modal loop nResult is dropped and the window is hidden, not destroyed.
void CDialog::EndDialog(int nResult) {
    if (mfc::IsInModalLoop(m_hWnd)) {
        mfc::EndModalLoop(m_hWnd, nResult);
        return;
    }
    ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
    // The items have to be there before UpdateData(FALSE), or the exchange would find nothing to
    // select for a combo or list value.
    if (m_pTemplate) {
        // The template's initial combo and list items, as the resource's DLGINIT data gives them.
        for (const auto& [id, items] : m_pTemplate->initialComboItems) {
            HWND h = ::GetDlgItem(m_hWnd, id);
            const bool listBox = mfc::WindowClassName(h) == mfc::kListBoxClass;
            for (const std::string& item : items) {
                ::SendMessage(h, listBox ? LB_ADDSTRING : CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(item.c_str()));
            }
        }
    }
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

// Only CUserException becomes FALSE. Others pass through, such as the CNotSupportedException that
// PrepareCtrl raises for a missing control.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    if (!m_hWnd) {
        return FALSE;
    }
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        // The check that failed has told the user and focused its control.
        return FALSE;
    }
    return TRUE;
}

// The window's current font takes precedence over the template's. The rectangle is converted in
// place.
void CDialog::MapDialogRect(LPRECT lpRect) const {
    mfc::FontSpec font = m_pTemplate ? TemplateFont(*m_pTemplate) : mfc::FontSpec{};
    if (CFont* f = GetFont()) {
        font = f->Spec();
    }
    const mfc::FontMetrics m = mfc::GetDisplay().GetFontMetrics(font);
    *lpRect =
        MapRect(m, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl) {
        mfc::detail::GotoDlgCtrl(pWndCtrl->m_hWnd);
    }
}

// With lParam 0, wParam gives the direction: 0 for the next control, 1 for the previous one.
void CDialog::NextDlgCtrl() const {
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}
void CDialog::PrevDlgCtrl() const {
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}
void CDialog::SetDefID(UINT nID) {
    m_nDefID = nID;
}
DWORD CDialog::GetDefID() const {
    return MAKELONG(static_cast<WORD>(m_nDefID), 0x534B);
}

// The answer given here is the focus request that InitializeDialog reads.
LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        return OnInitDialog();
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (DialogManager(m_hWnd, message, wParam, lParam, result)) {
        return result;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// On a page, OK and Cancel do nothing; otherwise EndDialog would hide the page, which runs no
// modal loop of its own.
void CDialog::OnOKCommand() {
    if (!m_bIsPage) {
        OnOK();
    }
}

void CDialog::OnCancelCommand() {
    if (!m_bIsPage) {
        OnCancel();
    }
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOKCommand)
ON_COMMAND(IDCANCEL, OnCancelCommand)
END_MESSAGE_MAP()

int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType) {
    mfc::MessageBoxRequest request;
    request.owner = ::IsWindow(hWnd) ? hWnd : nullptr;
    request.text = lpText ? lpText : "";
    request.caption = lpCaption ? lpCaption : "tagprops";
    request.style = uType;
    return mfc::GetDisplay().ShowMessageBox(request);
}

namespace mfc {

std::string MessageBoxCaption(HWND owner) {
    // The window the user is working in names the box: the top-level window of
    // the owner, and of that the outermost owner (the property sheet, also
    // under a dialog it opened).
    HWND h = owner;
    while (::IsWindow(h) && (::GetWindowLong(h, GWL_STYLE) & WS_CHILD)) {
        h = ::GetParent(h);
    }
    // The limit of 64 steps ends the walk even if the owners form a circle.
    for (int depth = 0; depth < 64 && ::IsWindow(h); ++depth) {
        HWND outer = ::GetWindow(h, GW_OWNER);
        if (!::IsWindow(outer) || outer == h) {
            break;
        }
        h = outer;
    }
    std::string caption = ::IsWindow(h) ? WindowText(h) : std::string();
    return caption.empty() ? std::string("tagprops") : caption;
}

UINT WithDefaultIcon(UINT style) {
    // A box that asks for no icon gets the one its buttons imply, as the
    // framework's message boxes do: a question for Yes/No, else a warning.
    if (style & MB_ICONMASK) {
        return style;
    }
    // Masking leaves just the button set, so MB_YESNO combined with MB_DEFBUTTON2 still gets the
    // question icon.
    const UINT type = style & MB_TYPEMASK;
    return style | (type == MB_YESNO || type == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION);
}

} // namespace mfc

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
    HWND owner = mfc::ActiveModalWindow();
    return ::MessageBox(owner, lpszText, mfc::MessageBoxCaption(owner).c_str(), mfc::WithDefaultIcon(nType));
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString prompt;
    if (!prompt.LoadString(nIDPrompt)) {
        AfxThrowResourceException();
    }
    return AfxMessageBox(prompt.GetString(), nType, nIDHelp);
}
