/*
 * Connects a dialog's Help button to its topic: OnInitDialog removes the button when GetHelpGUID
 * has none, and OnHelp shows the topic otherwise.
 */
#include "host/ui/QXDialog.h"

#include "platform/mfc/Display.h"

IMPLEMENT_DYNAMIC(CQXDialog, CDialog)

BEGIN_MESSAGE_MAP(CQXDialog, CDialog)
ON_COMMAND(IDHELP, OnHelp)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

BOOL CQXDialog::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    if (GetHelpGUID() != GUID_NULL)
        return result;
    // Help that would show nothing is not offered.
    for (int id : {IDHELP, ID_HELP}) {
        if (CWnd* help = GetDlgItem(id)) {
            // Disabled as well as hidden, since a hidden button can still answer its mnemonic.
            help->EnableWindow(FALSE);
            help->ShowWindow(SW_HIDE);
        }
    }
    return result;
}

void CQXDialog::OnHelp() {
    const GUID guid = GetHelpGUID();
    if (guid == GUID_NULL)
        return;
    mfc::ShowHelp(GetSafeHwnd(), com::GuidToString(guid));
}
