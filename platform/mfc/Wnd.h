#pragma once
// CWnd: a window of the headless window model. The model keeps every window's
// state (class, id, text, styles, rectangle, children in z-order, control data)
// in its window table, reached through checked HWNDs; a CWnd object is the C++
// side attached to one window (by Create, SubclassWindow or DDX_Control) that
// receives its messages through message maps and virtual handlers.
//
// Ownership: a window owns its child windows (destroying it destroys them,
// deepest first, with WM_DESTROY and WM_NCDESTROY as Windows sends them); the
// CWnd objects are owned by whoever declared them (page members, locals), and a
// CWnd that dies while attached destroys its window first.

#include "platform/mfc/CString.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/Messages.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/WndGeometry.h"
#include "platform/mfc/WndHandle.h"

#include <string>
#include <string_view>
#include <vector>

class CDC;
class CFont;
class CMenu;

// What changed in a window, for the observers of the model (displays).
enum class WindowChange {
    Text,      // window text
    Style,     // styles, enabled, visible
    Position,  // rectangle
    Order,     // z-order of the children, or the parent
    Content,   // items, columns, rows, cells, tabs
    Selection, // current item, selected rows, active tab
    Check,     // check state of a button
    Focus,     // gained or lost the focus
    Font,
};

class CWnd : public CObject {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The attached window, or nullptr. Becomes nullptr when the window is destroyed.
    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }

    // The CWnd attached to a window; for a window without one, a wrapper of the
    // window's class (CEdit for "EDIT", CComboBox for "COMBOBOX", ...) that lives
    // as long as the window. nullptr for a stale or null handle.
    static CWnd* FromHandle(HWND hWnd);
    // Only an object attached by Create, SubclassWindow or Attach; never a wrapper.
    static CWnd* FromHandlePermanent(HWND hWnd);

    // ---- Creation and destruction ---------------------------------------------
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();
    // Attaches this object to an existing window (PreSubclassWindow runs first).
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();
    BOOL Attach(HWND hWnd);
    HWND Detach();

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PreSubclassWindow();
    virtual void PostNcDestroy();

    // ---- Messages ----------------------------------------------------------------
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // The message currently being handled, given to DefWindowProc.
    LRESULT Default();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window class's own behaviour (edit, combo box, dialog manager...).
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Routes through the message maps; FALSE when no entry handled the message.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // WM_COMMAND: reflection to the sending control first, then this class's map.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY: reflection to the sending control first, then this class's map.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification this control sent to its parent, reflected back to it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // ---- Identity and relations ----------------------------------------------
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    CWnd* GetDlgItem(int nID) const;
    void GetDlgItem(int nID, HWND* phWnd) const;
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetTopWindow() const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
    BOOL IsChild(const CWnd* pWnd) const;
    // The next (or previous) control of this dialog's tab order from pWndCtl that
    // has WS_TABSTOP and is visible and enabled, wrapping around; pWndCtl itself
    // when there is no other. Children with WS_EX_CONTROLPARENT take part inline.
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    // The window's class name ("EDIT", "COMBOBOX", "BUTTON", "#32770", ...).
    CString GetClassName() const;

    // ---- Text ---------------------------------------------------------------------
    void SetWindowText(LPCTSTR lpszString);
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    CString GetWindowText() const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);

    // ---- Buttons of this dialog ------------------------------------------------
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;

    // ---- Styles and state ------------------------------------------------------
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    // Answers whether the window was disabled before.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    // Answers whether the window was visible before.
    BOOL ShowWindow(int nCmdShow);
    // Visible itself and every ancestor visible.
    BOOL IsWindowVisible() const;

    // ---- Geometry -------------------------------------------------------------------
    // Screen coordinates (a top-level window's position is its own; a child's is
    // its parent's client origin plus its position). There is no non-client area.
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    // pWndInsertAfter: a sibling (this goes right after it), &wndTop, &wndBottom or nullptr.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    static const CWnd wndTop;
    static const CWnd wndBottom;

    // ---- Focus -----------------------------------------------------------------------
    // Moves the focus here (WM_KILLFOCUS to the old window, WM_SETFOCUS to the new);
    // answers the window that had it.
    CWnd* SetFocus();
    static CWnd* GetFocus();

    // ---- Fonts, painting, drawing ------------------------------------------------
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, void* prgnUpdate = nullptr, UINT flags = 0);
    void SetRedraw(BOOL bRedraw = TRUE);
    // A device context for measuring text with this window's font; release it with ReleaseDC.
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);

    // ---- Modal loop ---------------------------------------------------------------
    int RunModalLoop(DWORD dwFlags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int nResult);

    // A message box owned by this window, shown by the display.
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

    // Tells the observers of the model (the displays) that the window changed;
    // controls call it when their state changes.
    void NotifyChanged(WindowChange what) const;

protected:
    // Message-map handlers with MFC's signatures; each runs the default processing.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnNcDestroy();
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnEnable(BOOL bEnable);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    UINT OnGetDlgCode();

    // Sends a WM_COMMAND or WM_NOTIFY that came from child hWndChild back to it.
    static BOOL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);
    // Looks up this window's reflected-notification entries.
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    static const ::mfc::MessageMap* GetThisMessageMap();
    virtual const ::mfc::MessageMap* GetMessageMap() const;

    // Searches the maps from this class up for an entry of (message, code, id).
    BOOL DispatchMapEntry(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    friend struct CWndAccess;
};

// ---- Window functions on handles -------------------------------------------
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL IsWindow(HWND hWnd);
HWND GetParent(HWND hWnd);
HWND GetWindow(HWND hWnd, UINT nCmd);
HWND GetDlgItem(HWND hDlg, int nID);
int GetDlgCtrlID(HWND hWnd);
HWND GetFocus();
HWND SetFocus(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);
BOOL IsWindowVisible(HWND hWnd);
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL ShowWindow(HWND hWnd, int nCmdShow);
LONG GetWindowLong(HWND hWnd, int nIndex);
LONG SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong);
int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount);
BOOL SetWindowText(HWND hWnd, LPCTSTR lpString);
int GetWindowTextLength(HWND hWnd);
int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount);
BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL DestroyWindow(HWND hWnd);
int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType);
int GetSystemMetrics(int nIndex);

namespace mfc {
// The window's text and class as strings; empty for a stale handle.
std::string WindowText(HWND hWnd);
std::string WindowClassName(HWND hWnd);
// The children of a window in z-order (which is also the tab order).
std::vector<HWND> ChildWindows(HWND hWnd);
// Every top-level window in creation order.
std::vector<HWND> TopLevelWindows();
// The number of live windows (for leak checks in tests).
std::size_t LiveWindowCount();
// Class names of the built-in window classes.
inline constexpr const char* kEditClass = "EDIT";
inline constexpr const char* kButtonClass = "BUTTON";
inline constexpr const char* kStaticClass = "STATIC";
inline constexpr const char* kComboBoxClass = "COMBOBOX";
inline constexpr const char* kListBoxClass = "LISTBOX";
inline constexpr const char* kListViewClass = "SysListView32";
inline constexpr const char* kTabControlClass = "SysTabControl32";
inline constexpr const char* kTreeViewClass = "SysTreeView32";
inline constexpr const char* kDialogClass = "#32770";
} // namespace mfc
