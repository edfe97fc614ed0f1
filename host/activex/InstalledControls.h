#pragma once
// The ActiveX controls installed with the editor: the catalogue of well-known
// web controls (known by name only, never run) and the live sample control,
// all registered as classes of the control category. GetActiveXNameFromClassID
// gives a control's name for its class id.

#include "platform/com/Guid.h"
#include "platform/mfc/CString.h"

namespace tp::activex {

inline constexpr CLSID CLSID_TagpropsSampleControl =
    com::GuidLiteral("{54504930-5450-4000-8000-746167707270}");
inline constexpr CLSID CLSID_TagpropsSamplePropertyPage =
    com::GuidLiteral("{54504931-5450-4000-8000-746167707270}");
inline constexpr const char* kSampleControlName = "tagprops Sample Control";

// Registers the installed controls in the class registry with their category;
// later calls do nothing.
void RegisterInstalledControls();

// A class id as text: the 36 upper-case digits and hyphens without braces;
// empty when the text (braced or not) is no class id.
CString ClassIdText(const char* pszClassID);

} // namespace tp::activex

// The name of the control with that class id (braced or not); the class id
// itself (without braces) for a class that is not installed.
CString GetActiveXNameFromClassID(const char* pszClassID);
