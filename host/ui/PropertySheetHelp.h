#pragma once
// A property sheet with help: its Help button asks the display to show the
// help topic of the active page (the page's help GUID in braced text), and derived sheets choose which of the
// standard buttons it shows.

#include "platform/com/Guid.h"
#include "platform/mfc/PropertySheet.h"

class CPropertyPageHelp;

class CPropertySheetHelp : public CPropertySheet {
    DECLARE_DYNAMIC(CPropertySheetHelp)

public:
    CPropertySheetHelp(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage);

    void AddPage(CPropertyPageHelp* pPage);
    int DoModal() override;
    BOOL OnInitDialog() override;

    virtual BOOL ShowButtonsOnBottom();
    virtual BOOL ShowApplyButton();
    virtual BOOL ShowCancelButton();
    virtual BOOL ShowHelpButton();
    // The help topic of the active page; GUID_NULL without one.
    virtual GUID GetGuidForCurrentPage();

protected:
    void OnHelp();

    DECLARE_MESSAGE_MAP()
};
