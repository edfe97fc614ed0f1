/*
 * Leads from a design-view element to what other parts know it by: its item in the page tree, or
 * the name server script uses. Both ways start from the element's node id, and the same id is
 * valid in the design model and in the tree.
 */
#include "host/design/CQXParseUtils.h"

#include "host/design/CDesignDocument.h"
#include "host/design/CDesignElement.h"
#include "host/tree/CQXHtmlItem.h"

HRESULT CQXParseUtils::GetIQXHtmlItemFromIHTMLElement(IHTMLElement* pElement, LPCTSTR pszTagName,
                                                      IQXHtmlItem** ppItem) {
    if (!ppItem)
        return E_POINTER;
    *ppItem = nullptr;
    if (!pElement)
        return E_POINTER;
    auto* element = dynamic_cast<CDesignElement*>(pElement);
    if (!element)
        return E_FAIL; // not an element of the design view
    const tp::tree::SharedTreeState& state = element->Context()->treeState;
    tp::design::NodeId node = element->Node();
    // The tree state can be null, and the root is refused as well, so only nodes below it get an
    // item.
    if (!state || node == tp::design::kNoNode || node == state->tree->root())
        return E_FAIL;
    if (pszTagName && *pszTagName && !element->Context()->model.hasTagName(node, pszTagName))
        return E_FAIL;
    return CQXHtmlItem::Make(state, node, ppItem);
}

CString CDynamicScriptObject::GetElementName(IHTMLElement* pElement) {
    if (!pElement)
        return CString();
    auto [model, node] = tp::design::NodeOfElement(pElement);
    if (!model)
        return CString();
    // An empty NAME counts as missing, so NAME="" with ID="x" gives "x".
    for (const char* attribute : {"name", "id"})
        if (std::optional<std::string> value = model->attributeText(node, attribute);
            value && !value->empty())
            return CString(*value);
    return CString();
}
