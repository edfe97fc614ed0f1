#pragma once
// The attributes of a taglib directive: the library's URI (with the URL
// picker) and the prefix of its tags.

#include "jsp/JSPDirectiveDialog.h"

class CJSPTaglibDirectiveDialog : public CJSPDirectiveDialog {
public:
    CJSPTaglibDirectiveDialog(CJSPDirective& directive, const char* pszDocPath, CWnd* pParent = nullptr);

    void OnOK() override;
    void BuildDirectiveText(CString& text) override;
    GUID GetHelpGUID() const override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_strURI;
    CString m_strPrefix;
};
