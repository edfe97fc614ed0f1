#pragma once
// Paths relative to the page being edited.

#include "platform/mfc/CString.h"

// Makes `to` relative to the folder of the file `from` (both absolute paths,
// "/" or "\" separated; a leading drive such as "C:" must match ignoring case).
// result is "docs/a.htm", "../img/b.gif" or "a.htm"; empty when the two have no
// common root (a different drive, or one of them relative). Answers whether a
// relative path was made.
BOOL MakeRelativePath(const char* from, const char* to, CString& result);
