/*
 * Loads a group's starting binding from the page's parse tree and writes a changed binding back to
 * the buttons of that group. Loading filters the INPUT items down to the group and fills the two
 * baselines the base class declares, keeping the group name for later. Writing takes one list of
 * edits from BindingEdits and applies it to browser elements when the sheet has a document, or
 * else to parse-tree items, before the base class writes the edited element. IsRadioOfGroup
 * decides membership in each of these walks, so loading and writing agree on what a group is.
 */
#include "pages/BindRadioButtonPropPage.h"

#include "framework/HostAccess.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "host/tags/IQXTagList.h"
#include "host/tree/IQXHtmlItem.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mshtml/MsHtml.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CBindRadioButtonPropPage, CBindPropPage)

namespace {

constexpr const char* kScriptableAttribute = "QXSERVERSCRIPTABLE";
constexpr const char* kSourceAttribute = "QXBINDCOMPONENT";
constexpr const char* kPropertyAttribute = "QXBINDATTRIBUTE";

void ThrowIfFailed(HRESULT hr) {
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

// An attribute of a parse-tree item as written; empty when it is absent.
CString ItemText(IQXHtmlItem* item, const char* name) {
    CString value;
    // A failed read is turned into an empty string, so callers cannot tell an absent attribute
    // from an empty one.
    if (FAILED(hostaccess::ItemAttribute(item, name, value)))
        value.Empty();
    return value;
}

// "radio" and "Radio" both pass, but a button named "size" is not in group "Size". An empty group
// would match unnamed radio buttons, so callers rule that out first.
bool IsRadioOfGroup(const CString& type, const CString& name, const CString& group) {
    CString upper(type);
    upper.MakeUpper();
    return upper == "RADIO" && name == group;
}

// A browser element's attribute when it reads as a string; empty otherwise.
CString ElementString(IHTMLElement* element, const char* name) {
    CComVariant value;
    // An absent attribute can come back as a variant that is not a string, so the type is checked
    // before bstrVal is read.
    if (FAILED(element->getAttribute(CComBSTR(name), 0, &value)) || value.vt != VT_BSTR)
        return CString();
    return CString(value.bstrVal);
}

// The item that holds the whole tree of the item: its outermost ancestor.
CComPtr<IQXHtmlItem> RootOf(IQXHtmlItem* item) {
    CComPtr<IQXHtmlItem> root(item);
    // Any answer other than S_OK with a parent ends the climb, so a failing GetParent makes the
    // last item reached the root.
    for (;;) {
        CComPtr<IQXHtmlItem> parent;
        if (root->GetParent(&parent) != S_OK || !parent)
            return root;
        root = parent;
    }
}

LONG NodeIdOf(IQXHtmlItem* item) {
    // -1 stands for an id that could not be read; WriteBinding tests for a negative id.
    LONG id = -1;
    if (FAILED(item->get_NodeId(&id)))
        id = -1;
    return id;
}

// The INPUT items of a tree in document order: a radio button is an INPUT, so
// only these are looked at, not every item of a page that may have millions.
// Nothing when the tree cannot list them.
std::vector<CComPtr<IQXHtmlItem>> InputsOf(IQXHtmlTreeExpert* tree) {
    std::vector<CComPtr<IQXHtmlItem>> inputs;
    CComPtr<IQXTagCollection> tags;
    LONG count = 0;
    if (!tree || FAILED(tree->GetTagsByName(CComBSTR("INPUT"), &tags)) || !tags ||
        FAILED(tags->get_Count(&count)))
        return inputs;
    // The count is clamped before the cast, because a negative LONG would become a huge unsigned
    // size to reserve.
    inputs.reserve(static_cast<std::size_t>(std::max<LONG>(count, 0)));
    for (LONG i = 0; i < count; ++i) {
        CComPtr<IQXHtmlItem> item;
        if (SUCCEEDED(tags->Item(i, &item)) && item)
            inputs.push_back(item);
    }
    return inputs;
}

} // namespace

CBindRadioButtonPropPage::CBindRadioButtonPropPage() = default;

// Leaves the baselines untouched when the page has no tree to offer.
void CBindRadioButtonPropPage::LoadBindingBaseline() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    m_strGroupName = sheet->GetCurrentControlName();
    if (m_strGroupName.IsEmpty()) {
        CBindPropPage::LoadBindingBaseline();
        return;
    }
    CComPtr<IQXHtmlTreeExpert> tree;
    if (FAILED(sheet->GetTreeExpertOfCurrentPage(&tree, nullptr)) || !tree)
        return;
    for (const CComPtr<IQXHtmlItem>& item : InputsOf(tree)) {
        BOOL scriptable = FALSE;
        if (FAILED(hostaccess::ItemHasAttribute(item, kScriptableAttribute, scriptable)) || !scriptable)
            continue;
        if (!IsRadioOfGroup(ItemText(item, "TYPE"), ItemText(item, "NAME"), m_strGroupName))
            continue;
        m_strSourceBaseline = ItemText(item, kSourceAttribute);
        // An unbound button does not end the search: with sources "", "Cart" and "User" in
        // document order, the baseline becomes "Cart". If no button is bound, the source baseline
        // ends up empty or as it was, and the property baseline is not set.
        if (m_strSourceBaseline.IsEmpty())
            continue;
        m_strPropertyBaseline = ItemText(item, kPropertyAttribute);
        return;
    }
}

void CBindRadioButtonPropPage::WriteBinding() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    CString group;
    if (FAILED(sheet->GetAttributeValue("NAME", group)) || group.IsEmpty())
        group = m_strGroupName;
    // Computed once, ahead of both branches, so the buttons written here get the same edits in the
    // same order.
    const std::vector<AttributeEdit> edits = BindingEdits();
    if (IHTMLDocument2* document = sheet->GetHTMLDocument()) {
        CComPtr<IHTMLElementCollection> all;
        ThrowIfFailed(document->get_all(&all));
        LONG count = 0;
        if (all)
            ThrowIfFailed(all->get_length(&count));
        // The empty-group test keeps unnamed radio buttons, whose NAME also reads as empty, from
        // being taken for one group.
        for (LONG i = 0; i < count && !group.IsEmpty(); ++i) {
            CComPtr<IDispatch> dispatch;
            // The collection's item method takes a name or an index first; an integer there
            // selects by position.
            CComVariant index(static_cast<int>(i));
            if (FAILED(all->item(index, index, &dispatch)) || !dispatch)
                continue;
            CComQIPtr<IHTMLElement> element(dispatch.Get());
            if (!element ||
                !IsRadioOfGroup(ElementString(element, "TYPE"), ElementString(element, "NAME"), group))
                continue;
            for (const AttributeEdit& edit : edits) {
                CComBSTR name(edit.name);
                if (edit.value) {
                    ThrowIfFailed(element->setAttribute(name, CComVariant(CComBSTR(*edit.value)), 1));
                } else {
                    // The call needs somewhere to put its answer, but only a failing HRESULT
                    // counts as an error here.
                    VARIANT_BOOL removed = VARIANT_FALSE;
                    ThrowIfFailed(element->removeAttribute(name, 0, &removed));
                }
            }
        }
    } else if (IQXHtmlItem* edited = sheet->GetIQXHtmlItem(); edited && !group.IsEmpty()) {
        // The source view: the other buttons of the group are items of the
        // tree the edited item belongs to, the page's own.
        const LONG editedId = NodeIdOf(edited);
        // Matches are gathered first and edited after the walk, so the tree is not changed while
        // it is being traversed. The edited item is left out because the base class writes it;
        // when its id cannot be read, nothing is excluded.
        std::vector<CComPtr<IQXHtmlItem>> buttons;
        hostaccess::ForEachItemFrom(RootOf(edited), [&](IQXHtmlItem* item) {
            LONG kind = -1;
            if (SUCCEEDED(item->get_Kind(&kind)) && kind == QXITEM_ELEMENT &&
                (editedId < 0 || NodeIdOf(item) != editedId) &&
                IsRadioOfGroup(ItemText(item, "TYPE"), ItemText(item, "NAME"), group))
                buttons.emplace_back(item);
            return true;
        });
        for (const auto& button : buttons) {
            for (const AttributeEdit& edit : edits)
                ThrowIfFailed(edit.value ? hostaccess::ItemSetAttribute(button, edit.name, *edit.value)
                                         : hostaccess::ItemRemoveAttribute(button, edit.name));
        }
    }
    // Reached even when the group is empty or neither view gave anything to walk, so the edited
    // element still gets its binding. An exception above skips it.
    CBindPropPage::WriteBinding();
}
