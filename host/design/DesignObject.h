#pragma once

#include "host/design/DesignModel.h"
#include "host/tree/TreeState.h"
#include "platform/com/Bstr.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class CDesignElement;
struct IHTMLDocument2;

namespace tp::design {

// What every object of one design document shares: the model, and the element objects alive, so that the
// same element is always the same object (COM identity), as a browser gives it.
struct DesignContext {
    explicit DesignContext(DesignModel model) : model(std::move(model)) {}

    DesignModel model;
    std::unordered_map<NodeId, CDesignElement*> elements; // not owning; an element removes itself
    IHTMLDocument2* document = nullptr;                   // not owning; cleared when the document goes
    tp::tree::SharedTreeState treeState; // set over the page's COM tree, whose items the elements map to
};

// Automation is not offered by the design view's objects beyond what their interfaces give.
template <class... Interfaces> using DesignObject = com::DispatchObject<Interfaces...>;

inline std::string ToUtf8(BSTR text) {
    return com::BstrToUtf8(text);
}

inline HRESULT PutBstr(BSTR* out, std::string_view text) {
    if (!out)
        return E_POINTER;
    *out = com::AllocBstr(text);
    return S_OK;
}

inline HRESULT PutBool(VARIANT_BOOL* out, bool value) {
    if (!out)
        return E_POINTER;
    *out = value ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// Hands a new reference to an out parameter.
template <class I, class T> HRESULT PutInterface(I** out, const CComPtr<T>& object) {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!object)
        return S_OK;
    return object->QueryInterface(I::iid, reinterpret_cast<void**>(out));
}

// The text of a VARIANT argument ("" for empty and null).
std::string VariantText(const VARIANT& value);
// An index argument (VT_I4 or numeric types); nullopt when the variant is no number.
std::optional<LONG> VariantIndex(const VARIANT& value);

} // namespace tp::design
