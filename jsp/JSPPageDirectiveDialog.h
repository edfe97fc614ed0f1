#pragma once
// The attributes of a page directive: its texts (import, extends, language,
// info, errorPage, contentType, pageEncoding), the buffer size in kilobytes
// and four three-state boxes (checked "true", unchecked "false",
// indeterminate: not written).

#include "jsp/JSPBufferEdit.h"
#include "jsp/JSPDirectiveDialog.h"

class CJSPPageDirectiveDialog : public CJSPDirectiveDialog {
public:
    CJSPPageDirectiveDialog(CJSPDirective& directive, const char* pszDocPath, CWnd* pParent = nullptr);

    void OnOK() override;
    void BuildDirectiveText(CString& text) override;
    GUID GetHelpGUID() const override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    struct TextField {
        const char* name;
        CString CJSPPageDirectiveDialog::*field;
    };
    struct StateField {
        const char* name;
        int CJSPPageDirectiveDialog::*state;
        int CJSPPageDirectiveDialog::*initial;
    };
    // The fields by attribute, in the order OK stores them.
    static const TextField kTexts[7];
    static const StateField kStates[4];

    CString m_strImport, m_strExtends, m_strLanguage, m_strInfo, m_strErrorPage, m_strContentType,
        m_strPageEncoding;
    int m_nSession = 2, m_nThreadSafe = 2, m_nAutoFlush = 2, m_nIsErrorPage = 2;
    int m_nInitialSession = 2, m_nInitialThreadSafe = 2, m_nInitialAutoFlush = 2, m_nInitialIsErrorPage = 2;
    int m_nBuffer = 8;
    int m_nInitialBuffer = 8;
    BOOL m_bSessionLocked = FALSE;
    CJSPBufferEdit m_ctrlBuffer;
};
