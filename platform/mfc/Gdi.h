#pragma once
// Fonts and device contexts of the window model. A font is a face and a size;
// a device context measures text through the display (DrawText with
// DT_CALCRECT, GetTextExtent), so headless runs measure deterministically.

#include "platform/mfc/CString.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/WndGeometry.h"

#include <string>

class CWnd;
class CDC;

namespace mfc {
// A font as the display sees it.
struct FontSpec {
    std::string face = "MS Sans Serif";
    int pointSize = 8;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};
} // namespace mfc

struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmExternalLeading = 0;
};

class CFont : public CObject {
    DECLARE_DYNAMIC(CFont)
public:
    CFont() = default;
    explicit CFont(mfc::FontSpec spec) : m_spec(std::move(spec)), m_created(true) {}
    // nPointSize in tenths of a point, as MFC takes it.
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = nullptr);
    BOOL DeleteObject();
    const mfc::FontSpec& Spec() const { return m_spec; }
    bool IsCreated() const { return m_created; }

private:
    mfc::FontSpec m_spec;
    bool m_created = false;
};

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC() = default;
    explicit CDC(CWnd* pWnd);
    // Selects a font; answers the previous one.
    CFont* SelectObject(CFont* pFont);
    // With DT_CALCRECT: sets lpRect's right and bottom to fit the text and draws
    // nothing. Answers the text's height.
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    CSize GetTextExtent(const CString& str) const;
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    BOOL GetTextMetrics(TEXTMETRIC* lpMetrics) const;
    const mfc::FontSpec& CurrentFont() const;

private:
    CFont* m_pFont = nullptr;
    mfc::FontSpec m_defaultFont;
};

// A device context for a window's client area, released when it goes.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd) : CDC(pWnd) {}
};
class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* pWnd) : CDC(pWnd) {}
};
