#pragma once
// The second base of every control that edits one attribute of the element: the
// page base loads, compares, validates and writes its controls through this
// interface alone. Concrete controls override single operations.

#include "platform/mfc/CString.h"

class CWnd;
class IHTMLTagPropertySheet;
class CHTMLTagPropertyPage;
struct IQXProject;

class CAttributeCtrl {
public:
    explicit CAttributeCtrl(UINT nAttributeID);
    virtual ~CAttributeCtrl();

    virtual BOOL HasValue();
    virtual CString GetAttributeName();
    virtual UINT GetAttributeNameID();
    virtual BOOL EditsTagName();
    virtual CWnd* GetControlWnd() = 0;
    virtual CString GetControlValue();
    virtual BOOL TrimsValue();
    virtual void SetControlValue(const char* value);
    virtual void SetFlagState(BOOL present);
    virtual BOOL GetFlagState();
    virtual BOOL IsValueValid(UINT* pMsgId);
    virtual BOOL Validate(CString& message);
    virtual CString GetDefaultValue();
    virtual BOOL RemovesDefaultValue();
    virtual void InitControl();
    virtual BOOL IsAttributeUsed();
    virtual CString GetTagValue();
    virtual BOOL CheckValid(CHTMLTagPropertyPage* page);
    virtual BOOL RequiresValue();
    virtual void SaveToTag();
    virtual void LoadFromTag(BOOL bUpdateControl);
    virtual BOOL IsModified();
    virtual BOOL IsCaseSensitive();

    // After LoadFromTag: remembers what the control shows, so that a value
    // the user left alone is never written, whatever loading made of it
    // (trimmed blanks, a normalised size or colour).
    void NoteLoaded();

    void SetDefaultValueID(UINT id);
    // The value the control shows becomes the one it compares with: a page that
    // shows the stored value in another form does not count that as a change.
    void TakeShownValueAsBaseline() { m_strBaseline = GetControlValue(); }
    void SetRequiresValue(BOOL bRequires) { m_bRequiresValue = bRequires; }
    void SetRemovesDefaultValue(BOOL bRemoves) { m_bRemovesDefaultValue = bRemoves; }
    void ActivateAndFocus(CHTMLTagPropertyPage* page);
    CHTMLTagPropertyPage* GetPage();
    IHTMLTagPropertySheet* GetSheet();
    CString GetFullPath();
    IQXProject* GetProject();
    CString GetTagName();
    void SetTagName(const char* name);

protected:
    // The window side of the control is disabled: such a control is neither
    // compared nor written.
    BOOL IsControlDisabled();

    CString m_strBaseline;
    CString m_strShownAtLoad;
    bool m_bLoadNoted = false;
    BOOL m_bBaselineFlag = FALSE;
    UINT m_nAttributeID;
    BOOL m_bRequiresValue = FALSE;
    BOOL m_bRemovesDefaultValue = TRUE;
    CString m_strDefaultValue;
    IHTMLTagPropertySheet* m_pSheet = nullptr;
    CHTMLTagPropertyPage* m_pPage = nullptr;
};
