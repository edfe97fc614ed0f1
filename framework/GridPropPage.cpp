#include "framework/GridPropPage.h"

#include "host/ui/SimpleGrid.h"
#include "platform/mfc/DataExchange.h"

IMPLEMENT_DYNAMIC(CGridPropPage, CHTMLTagPropertyPage)

BEGIN_MESSAGE_MAP(CGridPropPage, CHTMLTagPropertyPage)
ON_WM_SIZE()
END_MESSAGE_MAP()

void CGridPropPage::ResizeGrid() {
    CSimpleGrid* grid = GetGrid();
    if (!grid || !grid->GetSafeHwnd())
        return;
    CRect page;
    GetClientRect(&page);
    CRect rect;
    grid->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // Equal margins left and right; down to the page's bottom.
    int width = page.right - 2 * rect.left;
    int height = page.bottom - rect.top;
    if (width > 0 && height > 0)
        grid->MoveWindow(rect.left, rect.top, width, height);
    grid->RecalcLayout(-1);
}

void CGridPropPage::OnIdleUpdate() {
    CHTMLTagPropertyPage::OnIdleUpdate();
    if (CSimpleGrid* grid = GetGrid(); grid && grid->GetSafeHwnd())
        grid->EnableAppropriateButtons();
}

void CGridPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    // The pages of the server data grids refresh the sheet's name lists in
    // their own exchange, after this one, when saving.
}

BOOL CGridPropPage::OnInitDialog() {
    CHTMLTagPropertyPage::OnInitDialog();
    ResizeGrid();
    return TRUE;
}

void CGridPropPage::OnSize(UINT nType, int cx, int cy) {
    CHTMLTagPropertyPage::OnSize(nType, cx, cy);
    if (CSimpleGrid* grid = GetGrid(); grid && grid->GetSafeHwnd())
        ResizeGrid();
}
