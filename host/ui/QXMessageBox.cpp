/*
 * Forwards to AfxMessageBox, with null text as "" and help id -1 as 0.
 */
#include "host/ui/QXMessageBox.h"

#include "platform/mfc/Dialog.h"

int QXMessageBox(const char* text, UINT nHelpId, UINT nType, UINT) {
    return AfxMessageBox(text ? text : "", nType, nHelpId == static_cast<UINT>(-1) ? 0 : nHelpId);
}
