#pragma once
// The base of the library's dialogs that have a Help button: the dialog names
// its help topic by a fixed GUID, and its Help button (IDHELP or ID_HELP) asks
// the display to show that topic. A dialog without a topic (GUID_NULL) shows
// no Help button.

#include "platform/com/Guid.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/MessageMap.h"

class CQXDialog : public CDialog {
    DECLARE_DYNAMIC(CQXDialog)

public:
    CQXDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

    // The dialog's help topic; GUID_NULL for none.
    virtual GUID GetHelpGUID() const = 0;

protected:
    BOOL OnInitDialog() override;
    void OnHelp();

    DECLARE_MESSAGE_MAP()
};
