#pragma once
// One directive of a JSP page as the directives grid holds it: the directive's
// tag (source view) or placeholder (design view), its name, its attributes as
// typed, and what the grid did to it. The attributes keep the order they were
// read or added in; the values as loaded are kept too, so that writing back
// touches only the attributes that changed.

#include "host/tree/IQXHtmlItem.h"
#include "platform/com/CComPtr.h"
#include "platform/mfc/CString.h"
#include "platform/mshtml/IHTMLElement.h"

#include <string>
#include <utility>
#include <vector>

class CJSPDirective {
public:
    using Attributes = std::vector<std::pair<CString, CString>>;

    // The value of an attribute; empty when absent.
    [[nodiscard]] CString Get(const char* name) const {
        for (const auto& [key, value] : m_attributes)
            if (key == name)
                return value;
        return CString();
    }
    [[nodiscard]] bool Has(const char* name) const {
        for (const auto& entry : m_attributes)
            if (entry.first == name)
                return true;
        return false;
    }
    void Set(const char* name, const CString& value) {
        for (auto& entry : m_attributes)
            if (entry.first == name) {
                entry.second = value;
                return;
            }
        m_attributes.emplace_back(CString(name), value);
    }
    void Remove(const char* name) {
        for (auto it = m_attributes.begin(); it != m_attributes.end(); ++it)
            if (it->first == name) {
                m_attributes.erase(it);
                return;
            }
    }

    // Appends name="value" (single quotes for a value holding a double quote,
    // so the text reads back the same) and, when blank is set, one blank.
    static void AppendAttribute(CString& text, const CString& name, const CString& value, bool blank = true) {
        const char* quote = value.Find('"') < 0 ? "\"" : "'";
        text += name + "=" + quote + value + quote;
        if (blank)
            text += " ";
    }

    CComPtr<IQXHtmlItem> m_pSourceTag;
    CComPtr<IHTMLElement> m_pElement;
    CString m_strName;
    Attributes m_attributes;
    Attributes m_loaded; // the attributes as read from the page
    bool m_bModified = false;
    bool m_bDeleted = false;
    bool m_bNew = false;
    bool m_bMoved = false;
    bool m_bUnclosed = false; // the page ends inside the directive: it is shown, never written
};
