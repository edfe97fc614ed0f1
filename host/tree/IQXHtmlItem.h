#pragma once

// One item of a parsed page: an element, directive, comment, JSP block or text
// of the page tree. Texts are as written in the page (source view). Navigation
// covers every node kind; the kind tells them apart.

#include "platform/com/Forward.h"
#include "platform/com/Unknown.h"

struct IQXTag;
struct IQXAttributeList;

// Kinds of items (get_Kind), the page tree's node kinds in the same order.
enum QXHtmlItemKind : LONG {
    QXITEM_DOCUMENT = 0,
    QXITEM_ELEMENT = 1,
    QXITEM_TEXT = 2,
    QXITEM_COMMENT = 3,
    QXITEM_DOCTYPE = 4,
    QXITEM_PROCESSING_INSTRUCTION = 5,
    QXITEM_JSP_DIRECTIVE = 6,
    QXITEM_JSP_SCRIPTLET = 7,
    QXITEM_JSP_EXPRESSION = 8,
    QXITEM_JSP_DECLARATION = 9,
    QXITEM_JSP_COMMENT = 10,
    QXITEM_END_TAG = 11,
};

struct IQXHtmlItem : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{54504910-5450-4000-8000-746167707270}");
    // Tag name as written ("TD", "%@", "jsp:include"); "#text", "!--", "%=" … for other kinds.
    virtual HRESULT get_TagName(BSTR* pName) = 0;
    // Renames the start and end tags; E_INVALIDARG for a name that is not a tag name.
    virtual HRESULT put_TagName(BSTR name) = 0;
    // Value as written between the quotes ("" without value); S_FALSE and null when absent.
    virtual HRESULT GetAttribute(BSTR name, BSTR* pValue) = 0;
    // The value decoded as a browser reads it; S_FALSE and null when absent.
    virtual HRESULT GetDecodedAttribute(BSTR name, BSTR* pValue) = 0;
    // Sets (or adds) the attribute; a null value writes it without a value. E_INVALIDARG for a bad name.
    virtual HRESULT SetAttribute(BSTR name, BSTR value) = 0;
    // Removes it with the blanks before it; S_FALSE when it was not there.
    virtual HRESULT RemoveAttribute(BSTR name) = 0;
    // Whether the attribute is written (names ignore case).
    virtual HRESULT HasAttribute(BSTR name, BOOL* pHas) = 0;
    // Named attributes in source order (JSP blocks inside the tag are not counted).
    virtual HRESULT get_AttributeCount(LONG* pCount) = 0;
    virtual HRESULT GetAttributeName(LONG index, BSTR* pName) = 0;   // E_INVALIDARG out of range
    virtual HRESULT GetAttributeValue(LONG index, BSTR* pValue) = 0; // as written; E_INVALIDARG out of range
    // A new attribute list (class CLSID_QXAttributeList) with the item's attributes, in order,
    // its tag definition given; for a directive the first entry is the directive name.
    virtual HRESULT GetAttributeList(IQXAttributeList** ppList) = 0;
    // The tag definition: the one set with SetTag, else the tag list's for the name; S_FALSE and null if
    // none.
    virtual HRESULT GetTag(IQXTag** ppTag) = 0;
    virtual HRESULT SetTag(IQXTag* pTag) = 0;
    virtual HRESULT get_StartTagText(BSTR* pText) = 0; // the start tag (other kinds: the whole text)
    virtual HRESULT get_EndTagText(BSTR* pText) = 0;   // "" when implied, void or self-closing
    virtual HRESULT get_InnerSource(BSTR* pText) = 0;  // the content as written
    virtual HRESULT put_InnerSource(BSTR text) = 0;    // replaces the content (parsed)
    virtual HRESULT get_OuterSource(BSTR* pText) = 0;  // tags and content as written
    // Navigation; S_FALSE and null when there is none.
    virtual HRESULT GetFirstChild(IQXHtmlItem** ppItem) = 0;
    virtual HRESULT GetNextSibling(IQXHtmlItem** ppItem) = 0;
    virtual HRESULT GetPreviousSibling(IQXHtmlItem** ppItem) = 0;
    virtual HRESULT GetParent(IQXHtmlItem** ppItem) = 0;
    virtual HRESULT get_Kind(LONG* pKind) = 0; // a QXHtmlItemKind
    // The item's span in the parsed page text (byte offsets, end exclusive);
    // S_FALSE and zeros for an item inserted since parsing.
    virtual HRESULT GetTextSpan(LONG* pBegin, LONG* pEnd) = 0;
    // 1-based line and column of the start in the parsed page; S_FALSE and zeros for inserted items.
    virtual HRESULT GetLineColumn(LONG* pLine, LONG* pColumn) = 0;
    // The stable id of the node in its tree (same node, same id, across edits).
    virtual HRESULT get_NodeId(LONG* pId) = 0;
    // Whether the item is still part of its page (not removed).
    virtual HRESULT get_IsAttached(BOOL* pAttached) = 0;
};

// A new tag that is not yet in a page: give it its tag definition (SetTag) and
// its attributes (putref_AttributeList), then insert it with
// IQXHtmlTreeExpert::InsertTag. Its IQXHtmlItem reads like any item.
struct IQXNewHtmlTag : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{54504911-5450-4000-8000-746167707270}");
    virtual HRESULT SetTag(IQXTag* pTag) = 0;
    virtual HRESULT putref_AttributeList(IQXAttributeList* pList) = 0;
    // The markup the tag is written as: `<%@ page a="1" %>`, `<name a="1">` (+ `</name>` when it has a body).
    virtual HRESULT get_Markup(BSTR* pMarkup) = 0;
};

// The class of new tags (offers IQXNewHtmlTag).
inline constexpr CLSID CLSID_QXHtmlTag = com::GuidLiteral("{9999D667-0000-11D6-80CB-00065B012DCF}");
