#pragma once
// URL fields with a browse button: the value must be a URL a browser can
// resolve, and the browse button runs the editor's URL picker in the mode the
// page asks for (documents, images, videos, applet classes, ...).

#include "framework/AttributeCtrl.h"
#include "host/widgets/QXBrowseEdit.h"

class CStringList;

// Fills the picker's list of file filters ("Description|*.ext"); pContext is the page.
using URLFilterCallback = void (*)(CStringList* pFilters, void* pContext);

class CURLEditCtrl : public CQXBrowseEdit, public CAttributeCtrl {
    DECLARE_DYNAMIC(CURLEditCtrl)

public:
    CURLEditCtrl(UINT nAttributeID, int nURLPickerMode, URLFilterCallback pfnFilters = nullptr,
                 void* pFilterContext = nullptr);

    CWnd* GetControlWnd() override { return this; }
    BOOL IsValueValid(UINT* pMsgId) override;
    void OnBrowse() override;

    // The picker's type mask for a picker mode (1..8).
    static DWORD TypeMaskForMode(int nMode);
    // Whether InternetCanonicalizeUrlA accepts the value.
    static bool IsValidURL(const char* value);

    // Remembered from the last browse: the folder of the picked page, else the
    // folder of the page being edited; and, in applet-class mode, the class folder.
    CString GetCurrentPageDirectory();
    CString GetJavaClassDirectory() const { return m_strJavaClassDirectory; }

private:
    int m_nURLPickerMode;
    URLFilterCallback m_pfnFilters;
    void* m_pFilterContext;
    CString m_strJavaClassDirectory;
    CString m_strCurrentPageDirectory;
};

class CHrefEditCtrl : public CURLEditCtrl {
public:
    CHrefEditCtrl();
};
