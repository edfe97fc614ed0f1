#include "server/DestinationArgsGrid.h"

#include "platform/mfc/Messages.h"
#include "platform/win/SysColors.h"

IMPLEMENT_DYNAMIC(CDestinationArgsGrid, CLinkArgsGrid)

void CDestinationArgsGrid::PreSubclassWindow() {
    CLinkArgsGrid::PreSubclassWindow();
    // Drawn on the dialog's face, it reads as a display rather than a field.
    SetBkColor(CLR_NONE);
    SetTextBkColor(GetSysColor(COLOR_BTNFACE));
}
