#pragma once
// One row of an action tag's attribute grid: the value as loaded (the baseline
// that tells a change) and what the tag's definition says of the attribute.

#include "platform/mfc/CString.h"

class CJSPAttribute {
public:
    CJSPAttribute(const CString& name, const CString& value, int nRequired, int nURL, const CString& allowed)
        : m_strValue(value), m_strName(name), m_nRequired(nRequired), m_nURL(nURL),
          m_strAllowedValues(allowed) {}
    virtual ~CJSPAttribute() = default;

    CString m_strValue;
    CString m_strName;
    int m_nRequired;
    int m_nURL;
    CString m_strAllowedValues; // comma-separated; empty when any value goes
};
