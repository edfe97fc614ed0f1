#pragma once
// The host style editor's edit interface and class. The editor tells its advised property-change sinks
// kStyleChanged while the user edits, kStyleApplied once it has written the style to the element, and
// kEditorClosed when its dialog is gone.

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"
#include "platform/mshtml/Forward.h"

inline constexpr CLSID CLSID_StyleEditor = com::GuidLiteral("{9999D685-0000-11D6-80CB-00065B012DCF}");

inline constexpr DISPID kStyleChanged = 200;
inline constexpr DISPID kStyleApplied = 202;
inline constexpr DISPID kEditorClosed = 203;

struct IStyleEditor : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{9652CCEE-4E61-11D2-9105-00C04F7947BD}");
    // Runs the editor's dialog, modal, on the element's inline style. S_OK after OK (the style written),
    // S_FALSE after Cancel (the element untouched).
    virtual HRESULT EditStyle(IHTMLElement* pElement, IUnknown* pReserved) = 0;
    // The inline style as the editor last wrote it, every declaration the user left alone as it was.
    virtual HRESULT GetStyleText(BSTR* pText) = 0;
};

namespace tp::styles {
// Registers the editor's class; more calls do nothing.
void RegisterStyleEditorClass();
} // namespace tp::styles
