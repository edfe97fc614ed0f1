#pragma once
// The caption of a page's dialog template. The server-side pages that have no
// caption string of their own show it on their tab: "Parameters", "Variables",
// "Destination" and "Errors" say more than the element's tag name would.

#include "platform/mfc/CString.h"

CString TemplateCaption(UINT nIDTemplate, const CString& fallback);
