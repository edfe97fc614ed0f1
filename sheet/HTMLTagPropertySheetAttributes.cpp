// Attribute access and tag editing for both views: the parse-tree item in the
// source view, the browser element (with the escaping cache) in the design view.

#include "sheet/HTMLTagPropertySheet.h"

#include "framework/HostAccess.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mshtml/MsHtml.h"
#include "res/resource.h"
#include "sheet/TagGUIDs.h"

// Edits the one tag behind a sheet: its attributes, its inner text and its tag name. Where m_pItem
// is set, attribute calls go to it and leave m_pElement alone; otherwise they use the element, and
// without one they fail or answer FALSE. For the element, AddAttribute escapes and
// GetAttributeValue unescapes the values of the attributes that AttributeValueIsEscaped names.
// That method answers from two static maps, shared by the sheets and filled on the first question.
// A failed write on the tag itself raises an OLE exception, while GetAttributeValue returns its
// HRESULT.
CMapStringToString CHTMLTagPropertySheet::m_mapEscapedAttributes;
CMapStringToString CHTMLTagPropertySheet::m_mapUnescapedAttributes;
BOOL CHTMLTagPropertySheet::m_bSetupListOfEscapedAttributes = FALSE;

namespace {

void ThrowIfFailed(HRESULT hr) {
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

// A name the page can hold as one attribute name.
bool IsWritableAttributeName(const CString& name) {
    const std::string_view text(static_cast<const char*>(name));
    return !text.empty() && text.find_first_of(" \t\r\n\f\"'<>/=") == std::string_view::npos &&
           text.find("%>") == std::string_view::npos;
}

// A failed write of an attribute raises with a sentence that says why.
void ThrowIfWriteFailed(HRESULT hr, const char* name) {
    if (SUCCEEDED(hr))
        return;
    // The name picks the sentence: "data x" holds a blank and is reported as no attribute name,
    // while "title" can be a name, so the element is given as the reason. A null name counts as
    // empty and gets the first of these two answers.
    CString attribute(name ? name : "");
    std::string text = IsWritableAttributeName(attribute)
                           ? "The attribute " + std::string(attribute) +
                                 " could not be written: this element cannot take it (its start tag is not "
                                 "complete, or it is no element)."
                           : "\"" + std::string(attribute) +
                                 "\" is not an attribute name (a name holds no blanks, quotes or < > / =).";
    throw COleException(hr, std::move(text));
}

// Null text becomes an empty BSTR, so SetInnerText(nullptr) empties the element instead of
// failing.
CComBSTR ToBSTR(const char* text) {
    return CComBSTR(CString(text ? text : ""));
}

// Ignores case. Class has its own accessors because older MSHTML document modes know the attribute
// as className in getAttribute.
bool IsClassAttribute(const char* name) {
    return CString(name).CompareNoCase("class") == 0;
}

// Whether the value ends in one backslash that is not part of a doubled pair.
bool EndsInSingleBackslash(const CString& value) {
    int n = value.GetLength();
    if (n == 0 || value[n - 1] != '\\')
        return false;
    return n < 2 || value[n - 2] != '\\';
}

// A last line without a line feed counts too, so the result is at least 1: two words parted by one
// line feed give 2, one word with a line feed after it gives 1, and empty text gives 1.
int CountSelectedLines(const CString& text) {
    int lines = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '\n')
            ++lines;
    }
    if (text.IsEmpty() || text[text.GetLength() - 1] != '\n')
        ++lines;
    return lines;
}

} // namespace

IQXTag* CHTMLTagPropertySheet::GetIQXTag() {
    if (!m_pItem)
        return nullptr;
    CComPtr<IQXTag> tag;
    if (FAILED(hostaccess::ItemTag(m_pItem, tag)))
        return nullptr;
    // The item keeps its tag definition alive; the caller gets no reference.
    return tag.Get();
}

IQXHtmlItem* CHTMLTagPropertySheet::GetIQXHtmlItemFromTrident() {
    // Dropping the earlier item first means a failure leaves the member null, not holding a stale
    // item. The returned pointer is borrowed from the member and the next call releases it.
    m_pItemFromElement.Release();
    if (!m_pElement)
        return nullptr;
    CComPtr<IQXHtmlItem> item;
    if (FAILED(hostaccess::ItemFromElement(m_pElement, m_strTagName, item)))
        return nullptr;
    m_pItemFromElement = item;
    return m_pItemFromElement;
}

HRESULT CHTMLTagPropertySheet::GetAttributeValue(const char* name, CString& value) {
    if (!name)
        return E_POINTER;
    // The item's answer is returned as it stands; the unescaping and the link handling below apply
    // to the element alone.
    if (m_pItem)
        return hostaccess::ItemAttribute(m_pItem, name, value);
    if (!m_pElement)
        return E_POINTER;

    CString text;
    // NAME returns before the unescape step. An empty name counts as absent and gives E_FAIL.
    if (CString(name).CompareNoCase("NAME") == 0) {
        value = hostaccess::ElementName(m_pElement);
        return value.IsEmpty() ? E_FAIL : S_OK;
    }
    if (IsClassAttribute(name)) {
        CComBSTR className;
        HRESULT hr = m_pElement->get_className(&className);
        if (FAILED(hr))
            return hr;
        text = CString(className);
    } else {
        CComVariant result;
        HRESULT hr = m_pElement->getAttribute(ToBSTR(name), 0, &result);
        if (FAILED(hr))
            return hr;
        // An attribute that holds an object has no text here. S_FALSE passes a FAILED test and
        // value keeps what the caller had in it; GetAttributeDispatch hands out the object itself.
        if (result.vt == VT_DISPATCH)
            return S_FALSE;
        // Null and empty variants leave text empty and still succeed. Other types are converted,
        // so the number 3 is returned as "3".
        if (result.vt != VT_NULL && result.vt != VT_EMPTY) {
            hr = result.ChangeType(VT_BSTR);
            if (FAILED(hr))
                return hr;
            text = CString(result.bstrVal);
        }
    }
    if (AttributeValueIsEscaped(name)) {
        HRESULT hr = hostaccess::UnescapeValue(text);
        if (FAILED(hr))
            return hr;
    }
    // The engine prefixes page-relative links with about:blank.
    CString upper(name);
    upper.MakeUpper();
    if (upper == "HREF" || upper == "SRC") {
        CString aboutBlank;
        // about:blankpage.htm becomes page.htm. The length must be greater, not equal, so a link
        // to about:blank itself is kept.
        if (aboutBlank.LoadString(IDS_ABOUT_BLANK) && text.GetLength() > aboutBlank.GetLength() &&
            text.Left(aboutBlank.GetLength()) == aboutBlank)
            text = text.Mid(aboutBlank.GetLength());
    }
    value = text;
    return S_OK;
}

HRESULT CHTMLTagPropertySheet::GetAttributeDispatch(const char* name, IDispatch** ppDisp) {
    if (!ppDisp)
        return E_POINTER;
    *ppDisp = nullptr;
    if (m_pItem || !m_pElement)
        return E_FAIL;
    CComVariant result;
    HRESULT hr = m_pElement->getAttribute(ToBSTR(name), 0, &result);
    if (FAILED(hr))
        return hr;
    if (result.vt != VT_DISPATCH)
        return S_FALSE;
    *ppDisp = result.pdispVal;
    // The variant releases its own reference on leaving this method, so the caller needs one of
    // its own and must release it.
    if (*ppDisp)
        (*ppDisp)->AddRef();
    return S_OK;
}

BOOL CHTMLTagPropertySheet::AttributeIsUsed(const char* name) {
    if (m_pItem) {
        BOOL has = FALSE;
        ThrowIfFailed(hostaccess::ItemHasAttribute(m_pItem, name, has));
        return has;
    }
    if (!m_pElement)
        return FALSE;
    // A failed read counts as unused here, whereas the item branch above raises.
    CComVariant result;
    if (FAILED(m_pElement->getAttribute(ToBSTR(name), 0, &result)))
        return FALSE;
    // A Boolean attribute is used only when true. For the remaining types being there is enough,
    // so an empty string counts as used.
    if (result.vt == VT_BOOL)
        return result.boolVal == VARIANT_TRUE;
    if (result.vt == VT_EMPTY || result.vt == VT_NULL)
        return FALSE;
    return TRUE;
}

void CHTMLTagPropertySheet::AddAttribute(const char* name, const char* value) {
    CString v(value ? value : "");
    // A value never ends in an odd single backslash.
    if (EndsInSingleBackslash(v))
        v += '\\';
    if (m_pItem) {
        // The test is on value, not v: v has already turned null into an empty string, and the
        // item must still see the difference between no value and an empty one.
        ThrowIfWriteFailed(
            hostaccess::ItemSetAttribute(m_pItem, name, value ? static_cast<const char*>(v) : nullptr), name);
        return;
    }
    if (!m_pElement)
        AfxThrowOleException(E_POINTER);
    // Escaping has to come before newValue is built, so that the element and the list items below
    // receive the same escaped text.
    if (AttributeValueIsEscaped(name))
        ThrowIfFailed(hostaccess::EscapeValue(v));
    CComVariant newValue;
    // A null value stands for an attribute without one, such as NOWRAP, and is written as Boolean
    // true, the form AttributeIsUsed tests for.
    if (value)
        newValue = CComVariant(ToBSTR(v));
    else
        newValue = CComVariant(true);

    HRESULT hr = IsClassAttribute(name) ? m_pElement->put_className(ToBSTR(v))
                                        : m_pElement->setAttribute(ToBSTR(name), newValue, 0);

    // The List Item page applies to every list item of a text selection; no
    // other element's sheet writes on the list items around it.
    if (m_pDocument && m_strTagGUID == tagguid::kLI) {
        CComPtr<IHTMLSelectionObject> selection;
        CComBSTR type;
        CComPtr<IDispatch> rangeDisp;
        if (SUCCEEDED(m_pDocument->get_selection(&selection)) && selection &&
            SUCCEEDED(selection->createRange(&rangeDisp)) && rangeDisp) {
            CComQIPtr<IHTMLTxtRange> range(rangeDisp);
            CComBSTR selectedText;
            if (range && SUCCEEDED(range->get_text(&selectedText))) {
                // The line count limits how many list items the loop may take in beyond those
                // wholly selected.
                int lines = CountSelectedLines(CString(selectedText));
                CComPtr<IHTMLElementCollection> all;
                CComPtr<IHTMLElement> body;
                m_pDocument->get_all(&all);
                m_pDocument->get_body(&body);
                CComQIPtr<IHTMLBodyElement> bodyElement(body);
                LONG count = 0;
                if (all && bodyElement && SUCCEEDED(all->get_length(&count))) {
                    // The collection runs in document order, so foundSelected marks that the
                    // selection has begun. With three lines selected and two items wholly inside,
                    // changed is 2 when the partly selected third arrives; 2 < 3 holds and it is
                    // written too. At the fourth, changed is 3 and it is left alone.
                    bool foundSelected = false;
                    int changed = 0;
                    for (LONG i = 0; i < count; ++i) {
                        CComPtr<IDispatch> itemDisp;
                        CComVariant index(static_cast<int>(i));
                        if (FAILED(all->item(index, index, &itemDisp)) || !itemDisp)
                            continue;
                        CComQIPtr<IHTMLElement> element(itemDisp);
                        CComBSTR tagName;
                        if (!element || FAILED(element->get_tagName(&tagName)) ||
                            CString(tagName).CompareNoCase("LI") != 0)
                            continue;
                        // Each item gets a fresh range, moved to its text, and counts as inside
                        // only when the selection contains that range.
                        CComPtr<IHTMLTxtRange> itemRange;
                        VARIANT_BOOL inside = VARIANT_FALSE;
                        if (FAILED(bodyElement->createTextRange(&itemRange)) || !itemRange ||
                            FAILED(itemRange->moveToElementText(element)) ||
                            FAILED(range->inRange(itemRange, &inside)))
                            continue;
                        if (inside == VARIANT_TRUE) {
                            element->setAttribute(ToBSTR(name), newValue, 0);
                            foundSelected = true;
                            ++changed;
                        } else if (foundSelected && changed < lines) {
                            element->setAttribute(ToBSTR(name), newValue, 0);
                            ++changed;
                        }
                    }
                }
            }
        }
    }
    // hr is the result for the sheet's own element. It is raised only now, so a failure there does
    // not stop the writes on the selected list items.
    ThrowIfWriteFailed(hr, name);
}

void CHTMLTagPropertySheet::RemoveAttribute(const char* name) {
    if (m_pItem) {
        ThrowIfWriteFailed(hostaccess::ItemRemoveAttribute(m_pItem, name), name);
        return;
    }
    if (!m_pElement)
        AfxThrowOleException(E_POINTER);
    VARIANT_BOOL removed = VARIANT_FALSE;
    ThrowIfFailed(m_pElement->removeAttribute(ToBSTR(name), 0, &removed));
    if (removed == VARIANT_TRUE)
        return;
    // A false answer can just mean the attribute was absent, so the value is read again. If one is
    // still there, it is overwritten with an empty string.
    CComVariant current;
    ThrowIfFailed(m_pElement->getAttribute(ToBSTR(name), 0, &current));
    if (current.vt == VT_EMPTY || current.vt == VT_NULL)
        return;
    ThrowIfFailed(m_pElement->setAttribute(ToBSTR(name), CComVariant(ToBSTR("")), 0));
}

CString CHTMLTagPropertySheet::GetInnerText() {
    // Held text wins over the element, so text gathered by AppendToInnerText is returned as long
    // as the member is not empty. The browser is asked only for an existing element with nothing
    // held.
    if (!m_strInnerText.IsEmpty() || m_bForCreate || m_pItem || !m_pElement)
        return m_strInnerText;
    CComBSTR text;
    ThrowIfFailed(m_pElement->get_innerText(&text));
    return CString(text);
}

void CHTMLTagPropertySheet::SetInnerText(const char* text) {
    // Without an element to write on, the text waits in m_strInnerText. Otherwise the element
    // takes it at once, parsed as HTML.
    if (m_pItem || !m_pElement) {
        m_strInnerText = text ? text : "";
        return;
    }
    ThrowIfFailed(m_pElement->put_innerHTML(ToBSTR(text)));
}

void CHTMLTagPropertySheet::AppendToInnerText(const char* text) {
    m_strInnerText += text ? text : "";
}

BOOL CHTMLTagPropertySheet::CanSetTagName() {
    return m_pItem != nullptr;
}

void CHTMLTagPropertySheet::SetTagName(const char* name) {
    // Renaming in the design view is refused: its tag-name controls are
    // disabled there (CanSetTagName), so no caller needs it.
    if (!m_pItem)
        AfxThrowOleException(E_NOTIMPL);
    // The definition is looked up before the item is touched, so a failed lookup raises with the
    // old tag in place. SetTagInfo must follow the change.
    CComPtr<IQXTagList> list;
    ThrowIfFailed(hostaccess::TagServiceTagList(list));
    CComPtr<IQXTag> tag;
    ThrowIfFailed(hostaccess::TagListFind(list, name, tag));
    ThrowIfFailed(hostaccess::ItemSetTag(m_pItem, tag));
    SetTagInfo();
}

void CHTMLTagPropertySheet::SaveIDAndName() {
    // Nothing is saved unless a rename callback is set. A failed read is saved as empty, so no
    // value of an earlier call lingers.
    if (!m_pfnElementRenamed)
        return;
    if (FAILED(GetAttributeValue("NAME", m_strSavedName)))
        m_strSavedName.Empty();
    if (FAILED(GetAttributeValue("ID", m_strSavedID)))
        m_strSavedID.Empty();
}

BOOL CHTMLTagPropertySheet::AttributeValueIsEscaped(const char* name) {
    if (!m_bSetupListOfEscapedAttributes)
        SetupEscapedAttributeLists();
    CString key(name);
    CString found;
    if (m_mapEscapedAttributes.Lookup(key, found))
        return TRUE;
    if (m_mapUnescapedAttributes.Lookup(key, found))
        return FALSE;
    // A name in neither map is classified now and remembered, so the next question about it ends
    // at one of the lookups above.
    AddAttributeToMap(name, nullptr);
    return m_mapEscapedAttributes.Lookup(key, found);
}

void CHTMLTagPropertySheet::SetupEscapedAttributeLists() {
    CComPtr<IQXAttributeList> list;
    ThrowIfFailed(hostaccess::TagServiceAttributeList(list));
    ThrowIfFailed(hostaccess::AttributeListReset(list));
    // The names are read to the end before any is classified, because the
    // classification may itself walk the same list.
    CStringArray names;
    for (;;) {
        CString name;
        HRESULT hr = hostaccess::AttributeListNext(list, name);
        ThrowIfFailed(hr);
        if (hr == S_FALSE)
            break;
        names.Add(name);
    }
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        AddAttributeToMap(names[i], list);
    // Set last: if reading the list raises, the flag stays FALSE and the next question starts the
    // setup again.
    m_bSetupListOfEscapedAttributes = TRUE;
}

void CHTMLTagPropertySheet::AddAttributeToMap(const char* name, IQXAttributeList* pList) {
    CComPtr<IQXAttributeList> list(pList);
    // AttributeValueIsEscaped passes null, which means the tag service's own list. Only the
    // presence of a key matters, so it is stored as its own value.
    if (!list)
        ThrowIfFailed(hostaccess::TagServiceAttributeList(list));
    CString key(name);
    if (hostaccess::NeedsEscape(name, list))
        m_mapEscapedAttributes.SetAt(key, key);
    else
        m_mapUnescapedAttributes.SetAt(key, key);
}
