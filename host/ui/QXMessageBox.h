#pragma once
// The dialog library's message box: shown by the display, owned by the active
// modal window, answered by the user (or a script).

#include "platform/mfc/CString.h"

// nHelpId is a help topic or -1 for none; nType the MessageBox style (MB_OK,
// MB_YESNO | MB_ICONEXCLAMATION, ...); the last argument is reserved (0).
// Answers the MessageBox result (IDOK, IDYES, IDNO, ...).
int QXMessageBox(const char* text, UINT nHelpId, UINT nType, UINT nReserved);
