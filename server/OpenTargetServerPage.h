#pragma once
// The server page data of another page of the site, read from the QXPARAMS of
// its BODY: what the link-argument grid lists as the target's parameters.

#include "platform/com/Unknown.h"
#include "platform/mfc/CString.h"

#include <cstdint>

// Pages larger than this are not read.
inline constexpr std::uintmax_t kMaxTargetPageBytes = 64u << 20;

// A server page object loaded from the target page's stored text, or null.
// Only files of the site are read: a relative URL or a file: URL, resolved
// against the folder of the page being edited, that stays below the site's root
// folder. Other schemes, paths that leave the site, a fragment alone, a page
// that cannot be read, is empty or too large, or has no BODY or no QXPARAMS
// all answer null, as a failed read does.
CComPtr<IDispatch> OpenTargetServerPage(const CString& url);
