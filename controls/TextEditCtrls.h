#pragma once
// Plain text edits bound to one attribute (or to the element's inner text or
// the document's title). Every value is accepted, except names that the NAME
// rules refuse.

#include "framework/AttributeCtrl.h"
#include "platform/mfc/Edit.h"

class CAttributeEditCtrl : public CEdit, public CAttributeCtrl {
    DECLARE_DYNAMIC(CAttributeEditCtrl)

public:
    explicit CAttributeEditCtrl(UINT nAttributeID);

    CWnd* GetControlWnd() override { return this; }
    BOOL IsValueValid(UINT* pMsgId) override;
};

class CIDEditCtrl : public CAttributeEditCtrl {
public:
    CIDEditCtrl();
};

class CAltEditCtrl : public CAttributeEditCtrl {
public:
    CAltEditCtrl();
};

// NAME: case-sensitive; "NAME" itself is refused, and the page decides about
// the names of server-scriptable controls. Tells the sheet the name in use
// whenever it loses the focus.
class CNameEditCtrl : public CAttributeEditCtrl {
public:
    CNameEditCtrl();

    BOOL IsValueValid(UINT* pMsgId) override;
    BOOL IsModified() override;
    BOOL IsCaseSensitive() override { return TRUE; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void ReportCurrentName();
};

// The attribute named "Value": kept exactly as typed.
class CValueEditCtrl : public CAttributeEditCtrl {
public:
    CValueEditCtrl();
    BOOL TrimsValue() override { return FALSE; }
    BOOL IsCaseSensitive() override { return TRUE; }
};

class CQXTextEditCtrl : public CAttributeEditCtrl {
public:
    CQXTextEditCtrl();
    BOOL TrimsValue() override { return FALSE; }
};

// COORDS of an image-map area: the coordinates must suit the shape chosen in
// the page's SHAPE control (4 for a rectangle, 3 for a circle, an even count
// for a polygon), as digits separated by commas.
class CCoordsEditCtrl : public CAttributeEditCtrl {
public:
    CCoordsEditCtrl();
    BOOL IsValueValid(UINT* pMsgId) override;

    // The message id that refuses the coordinates for the shape, or kNoId when
    // they fit it (and for a shape the check does not know).
    static UINT CheckCoordinates(const char* shape, const char* coordinates);
};

// The element's inner text, shown on one line.
class CInnerTextEditCtrl : public CAttributeEditCtrl {
public:
    CInnerTextEditCtrl();

    CString GetAttributeName() override { return CString(); }
    BOOL TrimsValue() override { return FALSE; }
    CString GetTagValue() override;
    void SaveToTag() override;

    // The text on one line: line breaks become blanks, the blanks around them go.
    static CString FlattenText(const char* text);
};

// The title of the browser document.
class CTitleEditCtrl : public CAttributeEditCtrl {
public:
    CTitleEditCtrl();

    CString GetAttributeName() override { return CString(); }
    CString GetTagValue() override;
    void SaveToTag() override;
};
