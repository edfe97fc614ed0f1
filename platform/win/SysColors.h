#pragma once
// System colours (GetSysColor, COLOR_ indexes) and their stock brushes, with the values of the
// classic Windows scheme so that every display paints the same colours.

#include "platform/com/WinTypes.h"
#include "platform/mfc/Messages.h"

struct HBRUSH__;
using HBRUSH = HBRUSH__*;

// The colour of a COLOR_ index; 0 (black) for an unknown index.
COLORREF GetSysColor(int nIndex);
// A brush of that colour that lives as long as the process; nullptr for an unknown index.
HBRUSH GetSysColorBrush(int nIndex);
// The colour a brush of GetSysColorBrush paints with; CLR_INVALID for another handle.
COLORREF GetBrushColor(HBRUSH hBrush);

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
