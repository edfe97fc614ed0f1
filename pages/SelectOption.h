#pragma once
// One option of a selection list as the Options grid reads or writes it: its
// text, value and initial selection, and the design view's live option it was
// read from (held with a reference), if any.

#include "platform/com/CComPtr.h"
#include "platform/mfc/CString.h"
#include "platform/mshtml/IHTMLFormElements.h"

class CSelectOption {
public:
    CSelectOption(const CString& text, const CString& value, int selected,
                  IHTMLOptionElement* element = nullptr)
        : m_strText(text), m_strValue(value), m_nSelected(selected ? 1 : 0), m_pElement(element) {}

    const CString& GetText() const { return m_strText; }
    const CString& GetValue() const { return m_strValue; }
    int GetSelected() const { return m_nSelected; }
    IHTMLOptionElement* GetElement() const { return m_pElement; }

private:
    CString m_strText;
    CString m_strValue;
    int m_nSelected;
    CComPtr<IHTMLOptionElement> m_pElement;
};
