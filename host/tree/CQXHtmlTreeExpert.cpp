/*
 * Holds the page tree and does the work that concerns the whole page: finding, inserting, removing
 * and saving. The tree is loaded once by Fill; until then, methods that need it fail, while
 * GetText and SaveToStream give an empty text. The state is shared with the items and collections
 * made here, and the same pointer tells this tree's items from those of others. Insertions pass
 * through markup text, so no node object is moved from one place to another.
 */
#include "host/tree/CQXHtmlTreeExpert.h"

#include "host/tree/CQXHtmlItem.h"
#include "host/tree/CQXHtmlItemCollection.h"
#include "host/tree/CQXNewHtmlTag.h"
#include "platform/com/Bstr.h"
#include "platform/com/Stream.h"

#include <limits>

using tp::tree::InsertWhere;
using tp::tree::kNoNode;
using tp::tree::NodeId;
using tp::tree::NodeKind;

// The state exists from the start, without a tree, so the methods can look into it without testing
// m_state itself.
CQXHtmlTreeExpert::CQXHtmlTreeExpert() : m_state(std::make_shared<tp::tree::TreeState>()) {}

// The reference taken by QueryInterface is released on return, so the result is valid only while
// the caller keeps its own reference to tree. An object of another class gives null.
CQXHtmlTreeExpert* CQXHtmlTreeExpert::FromInterface(IUnknown* tree) {
    if (!tree) {
        return nullptr;
    }
    CComPtr<IQXHtmlTreeExpert> expert;
    if (FAILED(tree->QueryInterface(&expert))) {
        return nullptr;
    }
    return dynamic_cast<CQXHtmlTreeExpert*>(expert.Get());
}

bool CQXHtmlTreeExpert::Fill(tp::tree::SourceText text, IQXTagList* tagList, tp::tree::Markup markup) {
    if (m_state->tree) {
        return false;
    }
    // The tree is built before anything is stored. If building it throws, the state is still empty
    // and Fill can be called again.
    m_state->tree = std::make_unique<tp::tree::PageTree>(std::move(text), markup);
    m_state->tagList = tagList;
    return true;
}

NodeId CQXHtmlTreeExpert::NodeOf(IQXHtmlItem* item) const {
    CQXHtmlItem* own = CQXHtmlItem::FromInterface(item);
    // A node id has meaning only within its own tree: without this test, node 5 of another page
    // would pick node 5 of this one. Null and foreign objects end here as well.
    if (!own || own->State() != m_state) {
        return kNoNode;
    }
    return own->Id();
}

HRESULT CQXHtmlTreeExpert::GetRootItem(IQXHtmlItem** ppItem) {
    if (!ppItem) {
        return E_POINTER;
    }
    *ppItem = nullptr;
    if (!IsFilled()) {
        return E_UNEXPECTED;
    }
    return CQXHtmlItem::Make(m_state, Tree()->root(), ppItem);
}

// The ids are gathered now, so the collection is a snapshot: a tag inserted later is not in it.
HRESULT CQXHtmlTreeExpert::Collect(std::string_view name, IQXTagCollection** ppTags) {
    if (!ppTags) {
        return E_POINTER;
    }
    *ppTags = nullptr;
    if (!IsFilled()) {
        return E_UNEXPECTED;
    }
    *ppTags = com::MakeComObject<CQXHtmlItemCollection>(m_state, Tree()->findAll(name)).Detach();
    return S_OK;
}

HRESULT CQXHtmlTreeExpert::GetTagsByName(BSTR name, IQXTagCollection** ppTags) {
    return Collect(com::BstrToUtf8(name), ppTags);
}

HRESULT CQXHtmlTreeExpert::GetDirectiveTags(IQXTagCollection** ppTags) {
    // Directives are found under the name "%@" by the same search as tags.
    return Collect("%@", ppTags);
}

HRESULT CQXHtmlTreeExpert::GetHtmlElement(IQXHtmlItem** ppItem) {
    if (!ppItem) {
        return E_POINTER;
    }
    *ppItem = nullptr;
    if (!IsFilled()) {
        return E_UNEXPECTED;
    }
    // Without an html element, the first child of the root that is neither directive nor doctype
    // stands in for it, whatever its kind. A directive, a doctype and a div give the div. If
    // nothing is left, Make answers S_FALSE.
    NodeId at = Tree()->htmlElement();
    if (at == kNoNode) {
        at = Tree()->firstChild(Tree()->root());
        while (at != kNoNode &&
               (Tree()->kind(at) == NodeKind::JspDirective || Tree()->kind(at) == NodeKind::Doctype)) {
            at = Tree()->nextSibling(at);
        }
    }
    return CQXHtmlItem::Make(m_state, at, ppItem);
}

HRESULT CQXHtmlTreeExpert::InsertTag(IUnknown* pTag, IQXHtmlItem* pBefore, IQXHtmlItem** ppInserted) {
    if (ppInserted) {
        *ppInserted = nullptr;
    }
    if (!pTag) {
        return E_POINTER;
    }
    if (!IsFilled()) {
        return E_UNEXPECTED;
    }
    // Either kind of object is reduced to markup. An existing item is therefore copied, not moved,
    // and may come from another page. An object offering both interfaces is taken as a new tag,
    // because that one is asked for first.
    std::string markup;
    CComPtr<IQXNewHtmlTag> newTag;
    CComPtr<IQXHtmlItem> item;
    if (SUCCEEDED(pTag->QueryInterface(&newTag))) {
        CComBSTR text;
        HRESULT hr = newTag->get_Markup(&text);
        if (FAILED(hr)) {
            return hr;
        }
        markup = text.ToUtf8();
    } else if (SUCCEEDED(pTag->QueryInterface(&item))) {
        CComBSTR text;
        HRESULT hr = item->get_OuterSource(&text);
        if (FAILED(hr)) {
            return hr;
        }
        markup = text.ToUtf8();
    } else {
        return E_NOINTERFACE;
    }
    NodeId inserted = kNoNode;
    // Without pBefore the markup becomes the last content of the page. The root is refused as
    // pBefore because nothing can stand before it.
    if (pBefore) {
        const NodeId before = NodeOf(pBefore);
        if (before == kNoNode || before == Tree()->root()) {
            return E_INVALIDARG;
        }
        inserted = Tree()->insertMarkup(before, InsertWhere::BeforeBegin, markup);
    } else {
        inserted = Tree()->insertMarkup(Tree()->root(), InsertWhere::BeforeEnd, markup);
    }
    if (inserted == kNoNode) {
        return E_FAIL;
    }
    if (ppInserted) {
        CQXHtmlItem::Make(m_state, inserted, ppInserted);
    }
    return S_OK;
}

HRESULT CQXHtmlTreeExpert::InsertMarkup(IQXHtmlItem* pAnchor, BSTR where, BSTR markup,
                                        IQXHtmlItem** ppFirst) {
    if (ppFirst) {
        *ppFirst = nullptr;
    }
    if (!IsFilled()) {
        return E_UNEXPECTED;
    }
    // A null anchor ends up here too and gives E_INVALIDARG, not E_POINTER.
    const NodeId anchor = NodeOf(pAnchor);
    if (anchor == kNoNode) {
        return E_INVALIDARG;
    }
    const std::string w = com::BstrToUtf8(where);
    InsertWhere position{};
    if (tp::tree::namesEqual(w, "beforeBegin")) {
        position = InsertWhere::BeforeBegin;
    } else if (tp::tree::namesEqual(w, "afterBegin")) {
        position = InsertWhere::AfterBegin;
    } else if (tp::tree::namesEqual(w, "beforeEnd")) {
        position = InsertWhere::BeforeEnd;
    } else if (tp::tree::namesEqual(w, "afterEnd")) {
        position = InsertWhere::AfterEnd;
    } else {
        return E_INVALIDARG;
    }
    const std::string text = com::BstrToUtf8(markup);
    // Nothing to insert is S_FALSE and leaves the tree alone. The test comes after those for the
    // anchor and the position, so a wrong argument fails even with empty markup.
    if (text.empty()) {
        return S_FALSE;
    }
    const NodeId first = Tree()->insertMarkup(anchor, position, text);
    if (first == kNoNode) {
        return E_INVALIDARG;
    }
    if (ppFirst) {
        CQXHtmlItem::Make(m_state, first, ppFirst);
    }
    return S_OK;
}

HRESULT CQXHtmlTreeExpert::RemoveTag(IQXHtmlItem* pItem) {
    if (!pItem) {
        return E_POINTER;
    }
    if (!IsFilled()) {
        return E_UNEXPECTED;
    }
    const NodeId id = NodeOf(pItem);
    if (id == kNoNode) {
        return E_INVALIDARG;
    }
    // Items already made for the node are not told; they can ask get_IsAttached.
    return Tree()->removeNode(id) ? S_OK : E_INVALIDARG;
}

HRESULT CQXHtmlTreeExpert::GetText(BSTR* pText) {
    if (!pText) {
        return E_POINTER;
    }
    *pText = com::AllocBstr(IsFilled() ? Tree()->save() : std::string());
    return S_OK;
}

HRESULT CQXHtmlTreeExpert::SaveToStream(IStream* pStream) {
    if (!pStream) {
        return E_POINTER;
    }
    const std::string text = IsFilled() ? Tree()->save() : std::string();
    std::size_t done = 0;
    while (done < text.size()) {
        // Write takes a 32-bit count, so a larger text goes out in pieces of at most 1 GiB: 3 GiB
        // need three calls if the stream takes each piece whole. After a partial write the next
        // call starts at the first unwritten byte.
        const auto chunk = static_cast<ULONG>(std::min<std::size_t>(text.size() - done, 1u << 30));
        ULONG written = 0;
        const HRESULT hr = pStream->Write(text.data() + done, chunk, &written);
        if (FAILED(hr)) {
            return hr;
        }
        // A stream that reports success but takes nothing would keep this loop running forever.
        if (written == 0) {
            return STG_E_MEDIUMFULL;
        }
        done += written;
    }
    return S_OK;
}

HRESULT CQXHtmlTreeExpert::get_IsEdited(BOOL* pEdited) {
    if (!pEdited) {
        return E_POINTER;
    }
    *pEdited = IsFilled() && Tree()->isEdited() ? TRUE : FALSE;
    return S_OK;
}

// A page may be filled without a tag list, and then this gives S_FALSE.
HRESULT CQXHtmlTreeExpert::GetTagList(IQXTagList** ppList) {
    if (!ppList) {
        return E_POINTER;
    }
    *ppList = nullptr;
    if (!m_state->tagList) {
        return S_FALSE;
    }
    return m_state->tagList.CopyTo(ppList);
}

// The object is only kept and handed back by GetHostObject. A new one replaces it, and null clears
// it.
HRESULT CQXHtmlTreeExpert::putref_HostObject(IUnknown* pObject) {
    m_hostObject = pObject;
    return S_OK;
}

HRESULT CQXHtmlTreeExpert::GetHostObject(IUnknown** ppObject) {
    if (!ppObject) {
        return E_POINTER;
    }
    *ppObject = nullptr;
    if (!m_hostObject) {
        return S_FALSE;
    }
    return m_hostObject.CopyTo(ppObject);
}

HRESULT CQXHtmlTreeExpert::GetItemByNodeId(LONG id, IQXHtmlItem** ppItem) {
    if (!ppItem) {
        return E_POINTER;
    }
    *ppItem = nullptr;
    // Only the range is checked; whether the node is still in place is for get_IsAttached to say.
    if (!IsFilled() || id < 0 || static_cast<std::size_t>(id) >= Tree()->nodeCount()) {
        return E_INVALIDARG;
    }
    return CQXHtmlItem::Make(m_state, static_cast<NodeId>(id), ppItem);
}

HRESULT CQXHtmlTreeExpert::GetItemAt(LONG line, LONG column, IQXHtmlItem** ppItem) {
    if (!ppItem) {
        return E_POINTER;
    }
    *ppItem = nullptr;
    // Lines and columns count from 1. Zero and negative values are refused before the casts to
    // unsigned below.
    if (!IsFilled() || line <= 0 || column <= 0) {
        return E_INVALIDARG;
    }
    const auto offset =
        Tree()->offsetAt({static_cast<std::uint32_t>(line), static_cast<std::uint32_t>(column)});
    // A position that has no offset in the text is S_FALSE, as is one where no tag is found,
    // through Make.
    if (!offset) {
        return S_FALSE;
    }
    return CQXHtmlItem::Make(m_state, Tree()->innermostTagAt(*offset), ppItem);
}
