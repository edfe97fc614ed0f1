/*
 * Builds the markup of a tag by parsing a bare skeleton of it into a scratch PageTree, setting the
 * attributes there and saving that tree. The setters just store their pointers, so they may be
 * called in either order, and get_Markup reads the definition and the list afresh on each call.
 */
#include "host/tree/CQXNewHtmlTag.h"

#include "host/tags/IQXAttributeList.h"
#include "host/tags/IQXTag.h"
#include "host/tree/PageParser.h"
#include "host/tree/PageTree.h"
#include "platform/com/Bstr.h"

HRESULT CQXNewHtmlTag::SetTag(IQXTag* pTag) {
    m_tag = pTag;
    return S_OK;
}

HRESULT CQXNewHtmlTag::putref_AttributeList(IQXAttributeList* pList) {
    m_list = pList;
    return S_OK;
}

HRESULT CQXNewHtmlTag::get_Markup(BSTR* pMarkup) {
    if (!pMarkup) {
        return E_POINTER;
    }
    *pMarkup = nullptr;
    // The name comes from the definition, so that is required; without a list the tag simply has
    // no attributes.
    if (!m_tag) {
        return E_UNEXPECTED;
    }
    CComBSTR nameText;
    HRESULT hr = m_tag->get_Name(&nameText);
    if (FAILED(hr)) {
        return hr;
    }
    const std::string name = nameText.ToUtf8();
    std::string skeleton;
    if (name == "%@") {
        skeleton = "<%@ %>";
    } else {
        LONG selfClose = 0;
        if (FAILED(m_tag->get_SelfClose(&selfClose))) {
            selfClose = 0;
        }
        // A self-close value of 2 wins over the name; otherwise "br" gets a start tag alone and
        // "div" a start and an end tag.
        if (selfClose == 2) {
            skeleton = "<" + name + "/>";
        } else if (tp::tree::PageParser::isVoidElement(name)) {
            skeleton = "<" + name + ">";
        } else {
            skeleton = "<" + name + "></" + name + ">";
        }
    }
    // The page tree writes the attributes, so that their quoting follows the
    // same rules as every other attribute edit.
    tp::tree::PageTree tree{skeleton};
    const tp::tree::NodeId tag = tree.firstChild(tree.root());
    // A name that does not begin with a letter, such as "1a", makes the parser read the skeleton
    // as text, leaving no tag to hold attributes.
    if (tag == tp::tree::kNoNode || !tree.isTag(tag)) {
        return E_INVALIDARG;
    }
    if (m_list) {
        m_list->Reset();
        while (true) {
            CComPtr<IQXAttribute> attribute;
            if (m_list->Next(&attribute) != S_OK || !attribute) {
                break;
            }
            CComBSTR attributeName;
            CComBSTR value;
            if (FAILED(hr = attribute->get_Name(&attributeName))) {
                return hr;
            }
            hr = attribute->get_Value(&value);
            if (FAILED(hr)) {
                return hr;
            }
            // A success code other than S_OK, or a null value, writes the name alone, without "=".
            const bool written = hr == S_OK && value
                                     ? tree.setAttribute(tag, attributeName.ToUtf8(), value.ToUtf8())
                                     : tree.setBareAttribute(tag, attributeName.ToUtf8());
            if (!written) {
                return E_INVALIDARG;
            }
        }
    }
    *pMarkup = com::AllocBstr(tree.save());
    return S_OK;
}
