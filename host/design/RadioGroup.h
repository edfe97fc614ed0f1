#pragma once
// The radio buttons of a group share one server-scriptable state: a radio
// button made server scriptable (or ordinary again) takes every other radio
// button of its group with it.

#include "platform/com/Unknown.h"
#include "platform/mshtml/Forward.h"

// Gives every INPUT TYPE=RADIO of the document whose NAME is pszGroup (compared
// exactly) the QXSERVERSCRIPTABLE flag when nScriptable is nonzero and removes
// it otherwise. Buttons already in that state are left untouched. A null
// document or an empty group name changes nothing.
HRESULT SetServerScriptableRadioGroup(IHTMLDocument2* pDocument, const char* pszGroup, int nScriptable);
