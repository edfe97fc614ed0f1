#pragma once

// The parser library's helpers for attribute values and page text.

#include "platform/com/Forward.h"
#include "platform/com/WinTypes.h"

struct IQXAttributeList;

// Escape and unescape a value in place: *pValue is replaced by a new BSTR (the
// old one is freed). Unescape(Escape(v)) gives v back for every v; a value
// without quotes, "&", "<", ">", "%" or control characters is unchanged.
// E_POINTER for a null pValue; a null *pValue is the empty value.
HRESULT EscapeAttributeValue(BSTR* pValue);
HRESULT UnescapeAttributeValue(BSTR* pValue);

// Whether the design view stores the values of this attribute escaped, as the
// list's entry for the name says (ignoring case); FALSE for a name the list does
// not know, or without a list.
BOOL AttributeNeedsEscape(BSTR name, IQXAttributeList* pList);
BOOL AttributeNeedsEscape(const char* name, IQXAttributeList* pList);

// A new memory stream holding the text in UTF-8 (the bytes the page parser
// reads), its size set to the text and its position at the start.
HRESULT BSTRToStream(BSTR text, IStream** ppStream);
