#pragma once
// The destination of a link or a server page as the link-argument grids read
// it: an absolute URL stays as it is; a relative one is taken from the folder
// of the page it was chosen for. That folder is a local path, so the result is
// a file URL, which the reader of the destination's parameters resolves
// exactly (a path starting at "/" alone would be read from the site's top).

#include "platform/mfc/CString.h"

CString DestinationURL(const CString& directory, const CString& value);
