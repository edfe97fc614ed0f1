#pragma once
// The base of the dialogs that edit one directive's attributes in place: OK
// changes the record's attributes and its modified flag, Cancel leaves it.

#include "host/ui/QXDialog.h"

class CJSPDirective;

class CJSPDirectiveDialog : public CQXDialog {
public:
    // pszDocPath: the page's file, where the URL picker starts.
    CJSPDirectiveDialog(UINT nIDTemplate, CJSPDirective& directive, const char* pszDocPath, CWnd* pParent)
        : CQXDialog(nIDTemplate, pParent), m_directive(directive), m_strDocPath(pszDocPath) {}

    void OnOK() override = 0;
    // Appends the directive's attribute text, as the grid's Value cell shows it.
    virtual void BuildDirectiveText(CString& text) = 0;

protected:
    // A click of the "..." button nButtonID runs the URL picker and puts the URL
    // into field; true when the command was that click.
    bool BrowseURL(WPARAM wParam, int nButtonID, DWORD dwTypeMask, CString& field);
    // Stores the field when it differs from the attribute (a missing one reads
    // as empty), flagging the record; an empty field removes the attribute when
    // removeEmpty is set.
    void StoreText(const char* name, const CString& field, bool removeEmpty);

    CJSPDirective& m_directive;
    CString m_strDocPath;
};
