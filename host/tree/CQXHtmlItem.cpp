/*
 * Lets callers outside the tree read, edit and walk one node of a page. Apart from the tag kept by
 * SetTag, an item holds no data of its own: calls pass its node id to the shared page tree and
 * turn the answer into an HRESULT and out values. Two items for the same node therefore see each
 * other's edits at once. A null out pointer gives E_POINTER, something absent gives S_FALSE, and
 * an edit the tree refuses gives a failure code. Walking goes through Make, which builds a new
 * object for each node it reaches.
 */
#include "host/tree/CQXHtmlItem.h"

#include "host/tags/IQXAttributeList.h"
#include "host/tags/IQXTag.h"
#include "host/tags/IQXTagService.h"
#include "platform/com/Bstr.h"
#include "platform/com/ClassRegistry.h"

using tp::tree::kNoNode;
using tp::tree::NodeId;
using tp::tree::NodeKind;

namespace {

// The caller of the interface owns the string allocated here. The text argument is already
// computed when p is tested, so a null p costs the tree lookup but allocates nothing.
HRESULT Out(BSTR* p, std::string_view text) {
    if (!p) {
        return E_POINTER;
    }
    *p = com::AllocBstr(text);
    return S_OK;
}

} // namespace

// kNoNode gives S_FALSE with a null item. That is a success code, so a caller must test for S_OK
// or look at the pointer. Detach hands the new object's reference over to the caller.
HRESULT CQXHtmlItem::Make(const tp::tree::SharedTreeState& state, NodeId id, IQXHtmlItem** ppItem) {
    if (!ppItem) {
        return E_POINTER;
    }
    *ppItem = nullptr;
    if (id == kNoNode) {
        return S_FALSE;
    }
    *ppItem = com::MakeComObject<CQXHtmlItem>(state, id).Detach();
    return S_OK;
}

// The result carries no reference of its own and is good only while the caller holds item. A null
// item gives null as well.
CQXHtmlItem* CQXHtmlItem::FromInterface(IQXHtmlItem* item) {
    return dynamic_cast<CQXHtmlItem*>(item);
}

HRESULT CQXHtmlItem::get_TagName(BSTR* pName) {
    return Out(pName, Tree().tagName(m_id));
}

HRESULT CQXHtmlItem::put_TagName(BSTR name) {
    const std::string text = com::BstrToUtf8(name);
    // Setting the name the tag already has succeeds without touching the tree.
    if (Tree().tagName(m_id) == text) {
        return S_OK;
    }
    return Tree().renameTag(m_id, text) ? S_OK : E_INVALIDARG;
}

HRESULT CQXHtmlItem::GetAttribute(BSTR name, BSTR* pValue) {
    if (!pValue) {
        return E_POINTER;
    }
    *pValue = nullptr;
    // An absent attribute is S_FALSE with a null string, not a failure.
    const auto value = Tree().attributeValue(m_id, com::BstrToUtf8(name));
    if (!value) {
        return S_FALSE;
    }
    return Out(pValue, *value);
}

HRESULT CQXHtmlItem::GetDecodedAttribute(BSTR name, BSTR* pValue) {
    if (!pValue) {
        return E_POINTER;
    }
    *pValue = nullptr;
    const auto value = Tree().decodedAttributeValue(m_id, com::BstrToUtf8(name));
    if (!value) {
        return S_FALSE;
    }
    return Out(pValue, *value);
}

HRESULT CQXHtmlItem::SetAttribute(BSTR name, BSTR value) {
    const std::string n = com::BstrToUtf8(name);
    // A null value and an empty one differ here: null writes the attribute bare, while an
    // allocated empty string goes through setAttribute as a value of no characters.
    const bool done = value == nullptr ? Tree().setBareAttribute(m_id, n)
                                       : Tree().setAttribute(m_id, n, com::BstrToUtf8(value));
    return done ? S_OK : E_INVALIDARG;
}

HRESULT CQXHtmlItem::RemoveAttribute(BSTR name) {
    const std::string n = com::BstrToUtf8(name);
    // Tested first so that removing an absent attribute is S_FALSE and E_FAIL is left for a
    // removal the tree refuses.
    if (!Tree().hasAttribute(m_id, n)) {
        return S_FALSE;
    }
    return Tree().removeAttribute(m_id, n) ? S_OK : E_FAIL;
}

HRESULT CQXHtmlItem::HasAttribute(BSTR name, BOOL* pHas) {
    if (!pHas) {
        return E_POINTER;
    }
    *pHas = Tree().hasAttribute(m_id, com::BstrToUtf8(name)) ? TRUE : FALSE;
    return S_OK;
}

// Turns a caller's index into one that Tree().attribute takes, which counts JSP blocks too. With
// an attribute, a JSP block and another attribute, index 1 gives 2. A negative index is refused
// before the cast, which would make 4294967295 of -1.
std::optional<std::uint32_t> CQXHtmlItem::NamedAttribute(LONG index) const {
    if (index < 0) {
        return std::nullopt;
    }
    return Tree().namedAttribute(m_id, static_cast<std::uint32_t>(index));
}

HRESULT CQXHtmlItem::get_AttributeCount(LONG* pCount) {
    if (!pCount) {
        return E_POINTER;
    }
    *pCount = static_cast<LONG>(Tree().namedAttributeCount(m_id));
    return S_OK;
}

HRESULT CQXHtmlItem::GetAttributeName(LONG index, BSTR* pName) {
    if (!pName) {
        return E_POINTER;
    }
    *pName = nullptr;
    const auto i = NamedAttribute(index);
    if (!i) {
        return E_INVALIDARG;
    }
    return Out(pName, Tree().attribute(m_id, *i).name);
}

HRESULT CQXHtmlItem::GetAttributeValue(LONG index, BSTR* pValue) {
    if (!pValue) {
        return E_POINTER;
    }
    *pValue = nullptr;
    const auto i = NamedAttribute(index);
    if (!i) {
        return E_INVALIDARG;
    }
    return Out(pValue, Tree().attribute(m_id, *i).value);
}

HRESULT CQXHtmlItem::GetAttributeList(IQXAttributeList** ppList) {
    if (!ppList) {
        return E_POINTER;
    }
    *ppList = nullptr;
    tp::tags::RegisterTagClasses();
    CComPtr<IQXAttributeList> list;
    HRESULT hr = list.CoCreateInstance(CLSID_QXAttributeList);
    if (FAILED(hr)) {
        return hr;
    }
    // Runs over raw attribute indexes, not named ones, so JSP blocks have to be skipped in the
    // loop. If an Add fails, the smart pointer releases the partly filled list and the caller's
    // pointer stays null.
    for (std::uint32_t i = 0; i < Tree().attributeCount(m_id); ++i) {
        const tp::tree::AttributeView a = Tree().attribute(m_id, i);
        if (a.isJsp) {
            continue;
        }
        CComBSTR name(a.name);
        CComBSTR value;
        if (a.hasValue) {
            value = CComBSTR(a.value);
        }
        if (FAILED(hr = list->Add(name, value))) {
            return hr;
        }
    }
    CComPtr<IQXTag> tag;
    // The tag is optional: S_FALSE from GetTag is a success code with a null tag, hence the exact
    // test for S_OK. The list is then returned without a tag.
    if (GetTag(&tag) == S_OK) {
        list->putref_Tag(tag);
    }
    *ppList = list.Detach();
    return S_OK;
}

// A tag given to SetTag wins over the lookup by name in the page's tag list. The looked-up tag is
// not stored in m_tag, so after a rename the next call asks for the new name. A failed lookup is
// reported as S_FALSE, like a node that is no tag.
HRESULT CQXHtmlItem::GetTag(IQXTag** ppTag) {
    if (!ppTag) {
        return E_POINTER;
    }
    *ppTag = nullptr;
    if (m_tag) {
        return m_tag.CopyTo(ppTag);
    }
    if (!m_state->tagList || !Tree().isTag(m_id) || Tree().kind(m_id) == NodeKind::EndTag) {
        return S_FALSE;
    }
    CComBSTR name(Tree().tagName(m_id));
    CComPtr<IQXTag> tag;
    if (FAILED(m_state->tagList->GetTag(name, &tag)) || !tag) {
        return S_FALSE;
    }
    *ppTag = tag.Detach();
    return S_OK;
}

// Passing null drops the tag set before, and GetTag goes back to the lookup by name.
HRESULT CQXHtmlItem::SetTag(IQXTag* pTag) {
    m_tag = pTag;
    return S_OK;
}

HRESULT CQXHtmlItem::get_StartTagText(BSTR* pText) {
    return Out(pText, Tree().startTagText(m_id));
}

HRESULT CQXHtmlItem::get_EndTagText(BSTR* pText) {
    return Out(pText, Tree().endTagText(m_id));
}

HRESULT CQXHtmlItem::get_InnerSource(BSTR* pText) {
    return Out(pText, Tree().innerSource(m_id));
}

HRESULT CQXHtmlItem::put_InnerSource(BSTR text) {
    const std::string source = com::BstrToUtf8(text);
    // Writing back the source just read succeeds without replacing the content.
    if (Tree().innerSource(m_id) == source) {
        return S_OK;
    }
    return Tree().replaceContent(m_id, source) ? S_OK : E_INVALIDARG;
}

HRESULT CQXHtmlItem::get_OuterSource(BSTR* pText) {
    return Out(pText, Tree().outerSource(m_id));
}

// Here and in the other walking methods, S_FALSE with a null item marks the end. Reaching a node
// twice gives two objects, so compare nodes by get_NodeId and not by pointer.
HRESULT CQXHtmlItem::GetFirstChild(IQXHtmlItem** ppItem) {
    return Make(m_state, Tree().firstChild(m_id), ppItem);
}

HRESULT CQXHtmlItem::GetNextSibling(IQXHtmlItem** ppItem) {
    return Make(m_state, Tree().nextSibling(m_id), ppItem);
}

HRESULT CQXHtmlItem::GetPreviousSibling(IQXHtmlItem** ppItem) {
    return Make(m_state, Tree().previousSibling(m_id), ppItem);
}

HRESULT CQXHtmlItem::GetParent(IQXHtmlItem** ppItem) {
    return Make(m_state, Tree().parent(m_id), ppItem);
}

HRESULT CQXHtmlItem::get_Kind(LONG* pKind) {
    if (!pKind) {
        return E_POINTER;
    }
    *pKind = static_cast<LONG>(Tree().kind(m_id));
    return S_OK;
}

// Offsets count units of the stored page text, not characters of a BSTR. The end is the larger of
// the two tag ends: a start tag from 10 to 15 whose end tag ends at 40 gives 10 and 40, and with
// an end tag end of 0 it gives 10 and 15.
HRESULT CQXHtmlItem::GetTextSpan(LONG* pBegin, LONG* pEnd) {
    if (!pBegin || !pEnd) {
        return E_POINTER;
    }
    *pBegin = 0;
    *pEnd = 0;
    const tp::tree::Node& n = Tree().node(m_id);
    const auto size = static_cast<std::uint32_t>(Tree().sourceText().size());
    // The root stands for the whole text.
    if (m_id == Tree().root()) {
        *pEnd = static_cast<LONG>(size);
        return S_OK;
    }
    // Only spans still in the parsed text are positions in it.
    const auto origin = Tree().sourceOffset(m_id);
    if (!origin || n.startTag.begin != *origin || n.endTag.end > size) {
        return S_FALSE;
    }
    *pBegin = static_cast<LONG>(n.startTag.begin);
    *pEnd = static_cast<LONG>(std::max(n.startTag.end, n.endTag.end));
    return S_OK;
}

HRESULT CQXHtmlItem::GetLineColumn(LONG* pLine, LONG* pColumn) {
    if (!pLine || !pColumn) {
        return E_POINTER;
    }
    *pLine = 0;
    *pColumn = 0;
    // Without a position both values stay 0, which GetItemAt does not accept as a line or column.
    const auto position = Tree().lineColumn(m_id);
    if (!position) {
        return S_FALSE;
    }
    *pLine = static_cast<LONG>(position->line);
    *pColumn = static_cast<LONG>(position->column);
    return S_OK;
}

// The number can be given to GetItemByNodeId of the same tree to get an item for this node again.
HRESULT CQXHtmlItem::get_NodeId(LONG* pId) {
    if (!pId) {
        return E_POINTER;
    }
    *pId = static_cast<LONG>(m_id);
    return S_OK;
}

// An item keeps its node id whatever happens to the tree, so a caller holding one across edits
// asks here whether the node is still in place.
HRESULT CQXHtmlItem::get_IsAttached(BOOL* pAttached) {
    if (!pAttached) {
        return E_POINTER;
    }
    *pAttached = Tree().isAttached(m_id) ? TRUE : FALSE;
    return S_OK;
}
