#pragma once
// Font face enumeration as GDI offers it (EnumFontFamiliesExA with a LOGFONTA
// filter and a callback), over the faces fontconfig knows on this machine.

#include "platform/com/WinTypes.h"

#include <string>
#include <vector>

class CDC;
struct TEXTMETRIC;

inline constexpr int LF_FACESIZE = 32;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr DWORD RASTER_FONTTYPE = 0x0001;
inline constexpr DWORD DEVICE_FONTTYPE = 0x0002;
inline constexpr DWORD TRUETYPE_FONTTYPE = 0x0004;

struct tagLOGFONTA {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    CHAR lfFaceName[LF_FACESIZE] = {};
};
using LOGFONTA = tagLOGFONTA;
using LOGFONT = LOGFONTA;
using LPLOGFONTA = LOGFONTA*;

// Answers nonzero to go on with the enumeration, 0 to stop it.
using FONTENUMPROCA = int (*)(const LOGFONTA* lpelfe, const TEXTMETRIC* lpntme, DWORD FontType,
                              LPARAM lParam);

// Calls lpProc once per installed face (lfFaceName empty) or once for the face
// named in lpLogfont; the face name is cut to LF_FACESIZE - 1 bytes as GDI does.
// Answers the last value the callback returned, 1 when it was never called.
int EnumFontFamiliesExA(CDC* pDC, const LOGFONTA* lpLogfont, FONTENUMPROCA lpProc, LPARAM lParam,
                        DWORD dwFlags);

namespace tp::win {
// The family names of the installed fonts, sorted and without duplicates; read
// from fontconfig once per process.
const std::vector<std::string>& InstalledFontFaces();
} // namespace tp::win
