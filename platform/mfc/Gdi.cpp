/*
 * Keeps font descriptions and answers text measurements for device contexts. A CDC holds a default
 * font taken from its window and, optionally, a selected one; CurrentFont picks between them for
 * each measurement. The sizes themselves come from the current display, so results can change when
 * another display is set.
 */
#include "platform/mfc/Gdi.h"

#include "platform/mfc/Display.h"
#include "platform/mfc/Wnd.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFont, CObject)
IMPLEMENT_DYNAMIC(CDC, CObject)

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC*) {
    // The size comes in tenths of a point and is rounded to whole points, at least 1: 85 gives 9,
    // 84 gives 8, 0 gives 1.
    m_spec.pointSize = std::max(1, (nPointSize + 5) / 10);
    m_spec.face = lpszFaceName ? lpszFaceName : "";
    m_created = true;
    return TRUE;
}

BOOL CFont::DeleteObject() {
    const BOOL was = m_created ? TRUE : FALSE;
    // Only the flag is cleared; the font's description stays readable, and a second call answers
    // FALSE.
    m_created = false;
    return was;
}

CDC::CDC(CWnd* pWnd) {
    if (CFont* font = pWnd ? pWnd->GetFont() : nullptr) {
        m_defaultFont = font->Spec();
    }
}

CFont* CDC::SelectObject(CFont* pFont) {
    CFont* old = m_pFont;
    // Only the pointer is kept, so the font must outlive its selection. The first call returns
    // null, and passing that null back later returns the context to its default font.
    m_pFont = pFont;
    return old;
}

const mfc::FontSpec& CDC::CurrentFont() const {
    return m_pFont ? m_pFont->Spec() : m_defaultFont;
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return DrawText(str.GetString(), str.GetLength(), lpRect, nFormat);
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    if (!lpszString || !lpRect) {
        return 0;
    }
    std::string_view text(lpszString,
                          nCount < 0 ? std::strlen(lpszString) : static_cast<std::size_t>(nCount));
    // A width of 0 means no wrapping. The rectangle is changed only with DT_CALCRECT, and its left
    // and top stay fixed.
    const int wrap = (nFormat & DT_WORDBREAK) ? lpRect->right - lpRect->left : 0;
    SIZE size = mfc::GetDisplay().MeasureText(text, CurrentFont(), nFormat, wrap);
    if (nFormat & DT_CALCRECT) {
        lpRect->right = lpRect->left + size.cx;
        lpRect->bottom = lpRect->top + size.cy;
    }
    return size.cy;
}

CSize CDC::GetTextExtent(const CString& str) const {
    return GetTextExtent(str.GetString(), str.GetLength());
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
    if (!lpszString) {
        return CSize(0, 0);
    }
    std::string_view text(lpszString,
                          nCount < 0 ? std::strlen(lpszString) : static_cast<std::size_t>(nCount));
    // DT_NOPREFIX makes an ampersand count as a character of its own.
    return CSize(mfc::GetDisplay().MeasureText(text, CurrentFont(), DT_SINGLELINE | DT_NOPREFIX, 0));
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* lpMetrics) const {
    if (!lpMetrics) {
        return FALSE;
    }
    mfc::FontMetrics m = mfc::GetDisplay().GetFontMetrics(CurrentFont());
    lpMetrics->tmHeight = m.height;
    lpMetrics->tmAscent = m.height * 4 / 5;
    // Taken as the remainder so that ascent and descent add up to the height despite integer
    // division: 13 gives 10 and 3.
    lpMetrics->tmDescent = m.height - lpMetrics->tmAscent;
    lpMetrics->tmAveCharWidth = m.averageCharWidth;
    lpMetrics->tmMaxCharWidth = m.averageCharWidth * 2;
    return TRUE;
}
