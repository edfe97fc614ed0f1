#pragma once

// A parsed page: its items, the tags of a name, inserting and removing tags,
// and the page text as it is now. Empty trees come from CLSID_QXHtmlTreeExpert
// and are filled by the parser (IQXHtmlParser).

#include "platform/com/Forward.h"
#include "platform/com/Unknown.h"

struct IQXHtmlItem;
struct IQXTagCollection;
struct IQXTagList;

struct IQXHtmlTreeExpert : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{2657FA14-FA0D-11D0-81BF-00805F8AF9E8}");
    // The document item (kind QXITEM_DOCUMENT); its children are the page's top-level items.
    virtual HRESULT GetRootItem(IQXHtmlItem** ppItem) = 0;
    // Every item with that tag name (ignoring case) in document order; "%@" gives the directives.
    virtual HRESULT GetTagsByName(BSTR name, IQXTagCollection** ppTags) = 0;
    // The JSP directives (tag "%@") in document order.
    virtual HRESULT GetDirectiveTags(IQXTagCollection** ppTags) = 0;
    // The item before which new directives go: the HTML element, else the first
    // top-level item that is not a directive or doctype; S_FALSE and null for an empty page.
    virtual HRESULT GetHtmlElement(IQXHtmlItem** ppItem) = 0;
    // Inserts a new tag (an IQXNewHtmlTag, or any item: its outer source is copied)
    // before pBefore (null: at the end of the page); *ppInserted (optional) is the inserted item.
    virtual HRESULT InsertTag(IUnknown* pTag, IQXHtmlItem* pBefore, IQXHtmlItem** ppInserted) = 0;
    // Parses markup and inserts it relative to pAnchor: "beforeBegin", "afterBegin",
    // "beforeEnd", "afterEnd" (ignoring case); *ppFirst (optional) is the first new item.
    virtual HRESULT InsertMarkup(IQXHtmlItem* pAnchor, BSTR where, BSTR markup, IQXHtmlItem** ppFirst) = 0;
    // Removes an item of this tree with everything inside it.
    virtual HRESULT RemoveTag(IQXHtmlItem* pItem) = 0;
    // The page text now (the parsed text byte for byte when nothing was edited).
    virtual HRESULT GetText(BSTR* pText) = 0;
    virtual HRESULT SaveToStream(IStream* pStream) = 0; // writes the page bytes (UTF-8 as parsed)
    virtual HRESULT get_IsEdited(BOOL* pEdited) = 0;    // an edit was made since parsing
    // The tag list the parser was given (S_FALSE and null before parsing).
    virtual HRESULT GetTagList(IQXTagList** ppList) = 0;
    // The host object a document hands to its new trees; kept and given back.
    virtual HRESULT putref_HostObject(IUnknown* pObject) = 0;
    virtual HRESULT GetHostObject(IUnknown** ppObject) = 0;
    // The item of a node id (get_NodeId); E_INVALIDARG for an id the tree does not have.
    virtual HRESULT GetItemByNodeId(LONG id, IQXHtmlItem** ppItem) = 0;
    // The innermost element whose text holds the 1-based line and column; S_FALSE and null if none.
    virtual HRESULT GetItemAt(LONG line, LONG column, IQXHtmlItem** ppItem) = 0;
};

// The class of empty trees.
inline constexpr CLSID CLSID_QXHtmlTreeExpert = com::GuidLiteral("{9999D6AA-0000-11D6-80CB-00065B012DCF}");
