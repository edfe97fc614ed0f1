/*
 * Serves as each element object of the design view, answering from one of two sources: a bound
 * element passes its calls to the shared DesignModel by node id, a detached one works on its own
 * tag, attributes and text. The context's elements map ties the two together, holding a plain
 * pointer per bound node that constructor, Bind, Unbind and destructor keep in step. An option
 * typically starts in CreateDetached, is filled through the attribute and text setters, is written
 * out by DetachedMarkup when a select's add inserts it, and is then bound to the new node.
 * AttributeText, SetText, SetBare and Remove hide the difference from most attribute properties.
 */
#include "host/design/CDesignElement.h"

#include "host/design/AttributeKinds.h"
#include "host/design/CDesignCollection.h"
#include "host/design/CDesignStyle.h"
#include "host/design/CDesignTxtRange.h"
#include "host/design/CEventHandler.h"
#include "host/design/Entities.h"
#include "host/design/ParamPropertyBag.h"
#include "host/tree/PageParser.h"
#include "host/tree/PageTree.h"
#include "platform/text/Ascii.h"

#include <algorithm>

using tp::design::AttributeValue;
using tp::design::CreateLiveControl;
using tp::design::DesignContext;
using tp::design::kNoNode;
using tp::design::NodeId;
using tp::design::PutBool;
using tp::design::PutBstr;
using tp::design::ToUtf8;
using tp::tree::InsertWhere;
using tp::tree::namesEqual;

// Gives null for kNoNode and for nodes that are not elements, such as text, so callers may pass a
// parent or search result without checking it first.
CComPtr<CDesignElement> CDesignElement::ForNode(const std::shared_ptr<DesignContext>& context, NodeId node) {
    if (node == kNoNode || !context->model.isElement(node))
        return nullptr;
    // Looking in the map first keeps one object per node, so two lookups of the same node give the
    // same COM identity while that object lives.
    auto it = context->elements.find(node);
    if (it != context->elements.end())
        return CComPtr<CDesignElement>(it->second);
    return CComPtr<CDesignElement>(new CDesignElement(context, node));
}

// Passing kNoNode keeps the constructor from registering the object. The tag must be set right
// after, because Is and DetachedMarkup depend on it while there is no node.
CComPtr<CDesignElement> CDesignElement::CreateDetached(const std::shared_ptr<DesignContext>& context,
                                                       std::string tagName) {
    CComPtr<CDesignElement> element(new CDesignElement(context, kNoNode));
    element->m_detachedTag = std::move(tagName);
    return element;
}

// A bound element registers itself here, so ForNode need not add it to the map. The map entry
// takes no reference and does not keep the object alive.
CDesignElement::CDesignElement(std::shared_ptr<DesignContext> context, NodeId node)
    : m_context(std::move(context)), m_node(node) {
    if (IsBound())
        m_context->elements[m_node] = this;
}

// Takes the plain pointer out of the map before it dangles. A detached or unbound element has no
// entry under its node, so there is nothing to erase.
CDesignElement::~CDesignElement() {
    if (IsBound())
        m_context->elements.erase(m_node);
}

// Does nothing when the element is already bound or the node is kNoNode, so an object never moves
// from one node straight to another. The caller must have written the detached state into the page
// before this, since that state is dropped here.
void CDesignElement::Bind(NodeId node) {
    if (IsBound() || node == kNoNode)
        return;
    m_node = node;
    m_context->elements[m_node] = this;
    // DetachedMarkup does not write the current selection, so it has to be handed to the model
    // separately. Without this, an option selected before insertion would lose that state.
    if (Is("option"))
        Model().setOptionSelected(m_node, m_detachedSelected);
    // From here on the node holds the attributes and text. Stale copies would otherwise reappear
    // if the element were unbound later.
    m_detachedAttributes.clear();
    m_detachedText.clear();
}

// Safe to repeat: a second call finds no node and returns. Attributes and text are not copied back
// from the node, so the detached element starts with neither.
void CDesignElement::Unbind() {
    if (!IsBound())
        return;
    // It keeps its tag, so it still answers as the kind of element it was.
    m_detachedTag = std::string(Model().tree().tagName(m_node));
    // The map entry is keyed by m_node, so it has to go before m_node is reset. Afterwards the
    // destructor sees an unbound element and leaves the map alone.
    m_context->elements.erase(m_node);
    m_node = kNoNode;
}

bool CDesignElement::Is(std::string_view tag) const {
    return IsBound() ? Model().hasTagName(m_node, tag) : namesEqual(m_detachedTag, tag);
}

// Kind interfaces are filtered by tag before the base class sees the request, because the class
// inherits them all and the base could not tell a select from an image. A newly added kind
// interface needs its own line in this test. For example, asking a TD for IHTMLSelectElement gives
// E_NOINTERFACE and a null pointer.
HRESULT CDesignElement::QueryInterface(REFIID riid, void** ppv) {
    // Kind interfaces belong to their own tags only, so callers can test an element's kind by asking.
    auto refuse = [&](bool refused) {
        // Runs only after the interface id has matched, so the output is cleared just for a
        // refusal and is otherwise left to the base class.
        if (refused && ppv)
            *ppv = nullptr;
        return refused;
    };
    if ((riid == IHTMLBodyElement::iid && refuse(!Is("body"))) ||
        (riid == IHTMLSelectElement::iid && refuse(!Is("select"))) ||
        (riid == IHTMLOptionElement::iid && refuse(!Is("option"))) ||
        (riid == IHTMLImgElement::iid && refuse(!Is("img"))) ||
        (riid == IHTMLUListElement::iid && refuse(!Is("ul"))) ||
        (riid == IHTMLOListElement::iid && refuse(!Is("ol"))) ||
        (riid == IHTMLButtonElement::iid && refuse(!Is("button"))) ||
        (riid == IHTMLObjectElement::iid && refuse(!Is("object"))) ||
        (riid == IQuickActivate::iid && refuse(!Is("object"))))
        return ppv ? E_NOINTERFACE : E_POINTER;
    return DispatchObject::QueryInterface(riid, ppv);
}

HRESULT CDesignElement::GetContentExtent(LPSIZEL pSizel) {
    if (!pSizel)
        return E_POINTER;
    // Goes through getAttribute so that numbers and numeric text both work: a WIDTH of "120" gives
    // 120. A missing attribute arrives as VT_NULL or other content that does not convert, and
    // counts as 0 rather than failing the call.
    auto pixels = [&](const char* name) -> LONG {
        CComVariant value;
        CComVariant number;
        CComBSTR attribute(name);
        if (FAILED(getAttribute(attribute, 0, &value)) ||
            FAILED(VariantChangeType(&number, &value, 0, VT_I4)))
            return 0;
        return number.lVal;
    };
    pSizel->cx = pixels("WIDTH");
    pSizel->cy = pixels("HEIGHT");
    return S_OK;
}

HRESULT CDesignElement::SetContentExtent(LPSIZEL pSizel) {
    if (!pSizel)
        return E_POINTER;
    // The size passed in is not stored, so GetContentExtent goes on reporting the WIDTH and HEIGHT
    // attributes.
    ++m_redrawCount;
    return S_OK;
}

// Builds the text that the page parser will turn into a node. Only tag and attribute names change
// case; values and text keep theirs and are encoded. With lowerCase false, tag option, value "a"
// and a bare selected give OPTION, VALUE="a" and SELECTED.
std::string CDesignElement::DetachedMarkup(bool lowerCase) const {
    auto cased = [&](std::string_view s) { return lowerCase ? tp::ascii::Lower(s) : tp::ascii::Upper(s); };
    std::string markup = "<" + cased(m_detachedTag);
    for (const auto& [name, value] : m_detachedAttributes) {
        markup += " " + cased(name);
        if (value)
            markup += "=\"" + tp::design::EncodeAttributeValue(*value) + "\"";
    }
    markup += ">" + tp::design::EncodeText(m_detachedText);
    // Void elements have no end tag, so none is written for them.
    if (!tp::tree::PageParser::isVoidElement(m_detachedTag))
        markup += "</" + cased(m_detachedTag) + ">";
    return markup;
}

// Tells a missing attribute from an empty one: nullopt means not there, while a bare detached
// attribute gives an empty string. The getters for multiple and defaultSelected rely on this,
// since they test only for presence.
std::optional<std::string> CDesignElement::AttributeText(std::string_view name) const {
    if (IsBound())
        return Model().attributeText(m_node, name);
    for (const auto& [n, value] : m_detachedAttributes)
        if (namesEqual(n, name))
            return value ? *value : std::string();
    return std::nullopt;
}

// In the detached list an existing name is overwritten in place, so its position and first
// spelling stay and no name appears twice. A bare attribute gains a value this way.
HRESULT CDesignElement::SetText(std::string_view name, std::string_view value) {
    if (IsBound())
        return Model().setAttributeText(m_node, name, value) ? S_OK : E_FAIL;
    for (auto& [n, v] : m_detachedAttributes)
        if (namesEqual(n, name)) {
            v = std::string(value);
            return S_OK;
        }
    m_detachedAttributes.emplace_back(std::string(name), std::string(value));
    return S_OK;
}

// On a detached element, an attribute that is already present keeps the value it has; only a
// missing one is added without a value.
HRESULT CDesignElement::SetBare(std::string_view name) {
    if (IsBound())
        return Model().setBareAttribute(m_node, name) ? S_OK : E_FAIL;
    if (!AttributeText(name))
        m_detachedAttributes.emplace_back(std::string(name), std::nullopt);
    return S_OK;
}

// Removing an attribute that is not there still succeeds; only the optional removed flag tells the
// difference.
HRESULT CDesignElement::Remove(std::string_view name, bool* removed) {
    if (IsBound())
        return Model().removeAttribute(m_node, name, removed) ? S_OK : E_FAIL;
    auto count =
        std::erase_if(m_detachedAttributes, [&](const auto& a) { return namesEqual(a.first, name); });
    if (removed)
        *removed = count > 0;
    return S_OK;
}

// The variant's type decides how the attribute is written, and an empty name is refused first.
// True with NOWRAP gives a bare NOWRAP, false with NOWRAP removes it, and false with an attribute
// that is not classed as boolean writes the text "false".
HRESULT CDesignElement::setAttribute(BSTR bstrName, VARIANT value, LONG) {
    std::string name = ToUtf8(bstrName);
    if (name.empty())
        return E_INVALIDARG;
    switch (value.vt) {
    case VT_BOOL:
        // A true flag is written bare (NOWRAP); false removes a boolean attribute as a browser does.
        if (value.boolVal != VARIANT_FALSE)
            return SetBare(name);
        // The kind depends on the tag as well as the name, so a detached element passes its own
        // tag here.
        if (tp::design::ClassifyAttribute(IsBound() ? Model().tagName(m_node) : m_detachedTag, name) ==
            tp::design::AttributeKind::Boolean)
            return Remove(name, nullptr);
        return SetText(name, "false");
    case VT_NULL:
        return SetText(name, "null");
    case VT_DISPATCH: {
        // An event handler object written back keeps its source.
        CComVariant text;
        // The conversion asks the object for its default value as text. An object that has none
        // cannot be written as an attribute and gives a type mismatch.
        if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR)))
            return DISP_E_TYPEMISMATCH;
        return SetText(name, ToUtf8(text.bstrVal));
    }
    default:
        return SetText(name, tp::design::VariantText(value));
    }
}

// A bound element returns the type the model chose, while a detached one returns its attributes as
// strings. A caller that needs a number must therefore convert, as GetContentExtent does. A
// missing attribute is not an error: the call still returns S_OK.
HRESULT CDesignElement::getAttribute(BSTR bstrName, LONG, VARIANT* out) {
    if (!out)
        return E_POINTER;
    std::string name = ToUtf8(bstrName);
    AttributeValue value;
    if (IsBound()) {
        value = Model().getAttribute(m_node, name);
    } else if (std::optional<std::string> text = AttributeText(name)) {
        value.type = AttributeValue::Type::String;
        value.text = *text;
    }
    // Initializes without freeing, so the caller must pass a VARIANT that owns nothing, and must
    // clear it afterwards.
    VariantInit(out);
    switch (value.type) {
    case AttributeValue::Type::Null:
        out->vt = VT_NULL;
        break;
    case AttributeValue::Type::Boolean:
        out->vt = VT_BOOL;
        out->boolVal = value.boolean ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case AttributeValue::Type::Number:
        out->vt = VT_I4;
        out->lVal = value.number;
        break;
    case AttributeValue::Type::Handler:
        out->vt = VT_DISPATCH;
        // Detach hands the new object's reference to the VARIANT, which releases it when cleared.
        out->pdispVal = CEventHandler::Create(value.text).Detach();
        break;
    case AttributeValue::Type::String:
        out->vt = VT_BSTR;
        out->bstrVal = com::AllocBstr(value.text);
        break;
    }
    return S_OK;
}

// The success flag is optional and is written only when the removal itself did not fail.
HRESULT CDesignElement::removeAttribute(BSTR name, LONG, VARIANT_BOOL* success) {
    bool removed = false;
    HRESULT hr = Remove(ToUtf8(name), &removed);
    if (FAILED(hr))
        return hr;
    if (success)
        *success = removed ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// An empty class name removes the attribute instead of leaving an empty one in the markup. put_id
// differs: it writes the empty value.
HRESULT CDesignElement::put_className(BSTR v) {
    std::string value = ToUtf8(v);
    return value.empty() ? Remove("class", nullptr) : SetText("class", value);
}

HRESULT CDesignElement::get_className(BSTR* p) {
    return PutBstr(p, AttributeText("class").value_or(""));
}

HRESULT CDesignElement::put_id(BSTR v) {
    return SetText("id", ToUtf8(v));
}

HRESULT CDesignElement::get_id(BSTR* p) {
    return PutBstr(p, AttributeText("id").value_or(""));
}

// The detached tag is kept as it was given, so it is put in upper case here, whatever case the
// creator used.
HRESULT CDesignElement::get_tagName(BSTR* p) {
    if (IsBound())
        return PutBstr(p, Model().tagName(m_node));
    return PutBstr(p, tp::ascii::Upper(m_detachedTag));
}

HRESULT CDesignElement::get_parentElement(IHTMLElement** p) {
    if (!p)
        return E_POINTER;
    *p = nullptr;
    if (!IsBound())
        return S_OK;
    // Going through ForNode returns the parent's existing object if there is one, and null when
    // the parent is not an element.
    return tp::design::PutInterface(p, ForNode(m_context, Model().parentElement(m_node)));
}

HRESULT CDesignElement::get_style(IHTMLStyle** p) {
    if (!p)
        return E_POINTER;
    // Styles need a node to work on, so a detached element fails here instead of returning null
    // with S_OK as get_parentElement does.
    if (!IsBound())
        return E_FAIL;
    return tp::design::PutInterface(p, CDesignStyle::ForElement(this));
}

HRESULT CDesignElement::get_document(IDispatch** p) {
    if (!p)
        return E_POINTER;
    *p = m_context->document;
    // The context holds the document as a plain pointer, so the reference given to the caller has
    // to be added by hand. When the pointer is null, the caller gets null and S_OK.
    if (*p)
        (*p)->AddRef();
    return S_OK;
}

HRESULT CDesignElement::put_innerHTML(BSTR v) {
    if (!IsBound()) {
        m_detachedText = ToUtf8(v);
        return S_OK;
    }
    return Model().setInnerHTML(m_node, ToUtf8(v)) ? S_OK : E_FAIL;
}

HRESULT CDesignElement::get_innerHTML(BSTR* p) {
    // Detached content is held as plain text and encoded on the way out, so a stored ampersand
    // reads back as an entity here but unchanged through get_innerText.
    return PutBstr(p, IsBound() ? Model().innerHTML(m_node) : tp::design::EncodeText(m_detachedText));
}

HRESULT CDesignElement::put_innerText(BSTR v) {
    if (!IsBound()) {
        m_detachedText = ToUtf8(v);
        return S_OK;
    }
    return Model().setInnerText(m_node, ToUtf8(v)) ? S_OK : E_FAIL;
}

HRESULT CDesignElement::get_innerText(BSTR* p) {
    return PutBstr(p, IsBound() ? Model().innerText(m_node) : m_detachedText);
}

HRESULT CDesignElement::put_outerHTML(BSTR v) {
    if (!IsBound())
        return E_FAIL;
    // The id is copied before the edit, which replaces this very node. Only after the model
    // accepts the markup is the object unbound; on failure it still stands for its node.
    NodeId node = m_node;
    if (!Model().setOuterHTML(node, ToUtf8(v)))
        return E_FAIL;
    // The element left the page: it keeps its object but no longer stands for a node.
    Unbind();
    return S_OK;
}

HRESULT CDesignElement::get_outerHTML(BSTR* p) {
    return PutBstr(p, IsBound() ? Model().outerHTML(m_node) : DetachedMarkup(false));
}

// The position is checked before the markup, so an unknown word gives E_INVALIDARG even with empty
// HTML. A known position with empty HTML succeeds without touching the page.
HRESULT CDesignElement::insertAdjacentHTML(BSTR bstrWhere, BSTR html) {
    if (!IsBound())
        return E_FAIL;
    std::string where = ToUtf8(bstrWhere);
    InsertWhere position;
    if (namesEqual(where, "BeforeBegin"))
        position = InsertWhere::BeforeBegin;
    else if (namesEqual(where, "AfterBegin"))
        position = InsertWhere::AfterBegin;
    else if (namesEqual(where, "BeforeEnd"))
        position = InsertWhere::BeforeEnd;
    else if (namesEqual(where, "AfterEnd"))
        position = InsertWhere::AfterEnd;
    else
        return E_INVALIDARG;
    std::string markup = ToUtf8(html);
    if (markup.empty())
        return S_OK;
    return Model().insertAdjacentHTML(m_node, position, markup) != kNoNode ? S_OK : E_FAIL;
}

HRESULT CDesignElement::get_all(IDispatch** p) {
    if (!p)
        return E_POINTER;
    // A detached element gives an empty collection rather than null, so callers can loop over the
    // result without a special case.
    if (!IsBound())
        return tp::design::PutInterface(p, CDesignCollection::Fixed(m_context, {}));
    return tp::design::PutInterface(p, CDesignCollection::Descendants(m_context, m_node, {}));
}

HRESULT CDesignElement::get_children(IDispatch** p) {
    if (!p)
        return E_POINTER;
    if (!IsBound())
        return tp::design::PutInterface(p, CDesignCollection::Fixed(m_context, {}));
    return tp::design::PutInterface(p, CDesignCollection::Children(m_context, m_node));
}

HRESULT CDesignElement::contains(IHTMLElement* child, VARIANT_BOOL* result) {
    if (!child || !result)
        return E_POINTER;
    // Only objects of this class carry a node id. An element from another implementation is
    // refused as an invalid argument, whereas a detached one or one of another document simply
    // gives false.
    auto* other = dynamic_cast<CDesignElement*>(child);
    if (!other)
        return E_INVALIDARG;
    return PutBool(result, IsBound() && other->m_context == m_context && other->IsBound() &&
                               Model().contains(m_node, other->m_node));
}

HRESULT CDesignElement::get_sourceIndex(LONG* p) {
    if (!p)
        return E_POINTER;
    *p = -1;
    if (!IsBound())
        return S_OK;
    // The index is the position in a fresh list of the whole tree's descendants, so it shifts with
    // edits and each call costs a walk of the page. An element that is detached or not found keeps
    // -1.
    std::vector<NodeId> all = Model().descendants(Model().tree().root());
    auto it = std::find(all.begin(), all.end(), m_node);
    if (it != all.end())
        *p = LONG(it - all.begin());
    return S_OK;
}

HRESULT CDesignElement::createTextRange(IHTMLTxtRange** range) {
    if (!range)
        return E_POINTER;
    *range = nullptr;
    if (!IsBound())
        return E_FAIL;
    // The range starts without a place and is then moved over this element's text; if that move
    // fails, the caller's pointer stays null.
    CComPtr<CDesignTxtRange> created = CDesignTxtRange::Create(m_context, {});
    if (FAILED(created->moveToElementText(this)))
        return E_FAIL;
    return tp::design::PutInterface(range, created);
}

// Climbs through all ancestors, so an option inside a group within the select is still matched to
// it. The element must be bound, since the walk starts from m_node.
NodeId CDesignElement::OwningSelect() const {
    for (NodeId p = Model().parentElement(m_node); p != kNoNode; p = Model().parentElement(p))
        if (Model().hasTagName(p, "select"))
            return p;
    return kNoNode;
}

HRESULT CDesignElement::get_length(LONG* p) {
    if (!p)
        return E_POINTER;
    *p = IsBound() ? LONG(Model().options(m_node).size()) : 0;
    return S_OK;
}

HRESULT CDesignElement::item(VARIANT name, VARIANT, IDispatch** pdisp) {
    if (!pdisp)
        return E_POINTER;
    *pdisp = nullptr;
    // Only an index is understood, not a name; a value that gives no index is an invalid argument.
    // With three options, index 2 gives the last one, while 3 or -1 gives null and S_OK.
    std::optional<LONG> index = tp::design::VariantIndex(name);
    if (!index || !IsBound())
        return index ? S_OK : E_INVALIDARG;
    std::vector<NodeId> options = Model().options(m_node);
    if (*index < 0 || size_t(*index) >= options.size())
        return S_OK;
    return tp::design::PutInterface(pdisp, ForNode(m_context, options[size_t(*index)]));
}

HRESULT CDesignElement::add(IHTMLElement* element, VARIANT before) {
    if (!element)
        return E_POINTER;
    if (!IsBound())
        return E_FAIL;
    auto* option = dynamic_cast<CDesignElement*>(element);
    // The option must be detached and of the same context: its markup comes from its detached
    // state, and node ids mean something only within their own model.
    if (!option || option->IsBound() || option->m_context != m_context || !option->Is("option"))
        return E_INVALIDARG;
    std::optional<LONG> index = tp::design::VariantIndex(before);
    // A missing or negative index becomes SIZE_MAX, a position beyond the existing options, while
    // 0 asks for the place before the first.
    size_t position = (index && *index >= 0) ? size_t(*index) : SIZE_MAX;
    // The markup must be taken before Bind clears the detached state. Its letter case follows that
    // of the select, so the new option matches the surrounding page source.
    NodeId node = Model().insertIntoSelect(m_node, position,
                                           option->DetachedMarkup(Model().writtenInLowerCase(m_node)));
    if (node == kNoNode)
        return E_FAIL;
    option->Bind(node);
    return S_OK;
}

// An index outside the list is ignored with S_OK. Otherwise the option's markup is replaced by
// nothing, which takes the node out of the page.
HRESULT CDesignElement::remove(LONG index) {
    if (!IsBound())
        return E_FAIL;
    std::vector<NodeId> options = Model().options(m_node);
    if (index < 0 || size_t(index) >= options.size())
        return S_OK;
    NodeId node = options[size_t(index)];
    if (!Model().setOuterHTML(node, ""))
        return E_FAIL;
    // The map is searched directly because ForNode would create an object for a node that is
    // already gone. If no caller holds the option's object, there is nothing to unbind.
    auto it = m_context->elements.find(node);
    if (it != m_context->elements.end()) {
        it->second->Unbind();
    }
    return S_OK;
}

// Reports the first selected option: with options 1 and 3 selected in a multiple select, the
// result is 1. No selection gives -1.
HRESULT CDesignElement::get_selectedIndex(LONG* p) {
    if (!p)
        return E_POINTER;
    *p = -1;
    if (!IsBound())
        return S_OK;
    std::vector<NodeId> options = Model().options(m_node);
    for (size_t i = 0; i < options.size(); ++i)
        if (Model().optionSelected(options[i])) {
            *p = LONG(i);
            break;
        }
    return S_OK;
}

HRESULT CDesignElement::get_multiple(VARIANT_BOOL* p) {
    return PutBool(p, AttributeText("multiple").has_value());
}

HRESULT CDesignElement::get_text(BSTR* p) {
    if (!IsBound())
        return PutBstr(p, m_detachedText);
    return PutBstr(p, Model().optionText(m_node));
}

HRESULT CDesignElement::put_text(BSTR v) {
    return put_innerText(v);
}

// An option without a VALUE attribute uses its text as its value. An attribute that is present but
// empty still wins, so the result is then an empty string and not the text.
HRESULT CDesignElement::get_value(BSTR* p) {
    if (std::optional<std::string> value = AttributeText("value"))
        return PutBstr(p, *value);
    if (Is("option"))
        return get_text(p);
    return PutBstr(p, "");
}

HRESULT CDesignElement::put_value(BSTR v) {
    return SetText("value", ToUtf8(v));
}

HRESULT CDesignElement::get_selected(VARIANT_BOOL* p) {
    return PutBool(p, IsBound() ? Model().optionSelected(m_node) : m_detachedSelected);
}

HRESULT CDesignElement::put_selected(VARIANT_BOOL v) {
    // The current selection is state of the view, not markup.
    if (IsBound())
        Model().setOptionSelected(m_node, v != VARIANT_FALSE);
    else
        m_detachedSelected = v != VARIANT_FALSE;
    return S_OK;
}

HRESULT CDesignElement::get_defaultSelected(VARIANT_BOOL* p) {
    return PutBool(p, AttributeText("selected").has_value());
}

// Unlike put_selected, this edits the SELECTED attribute and so changes the page's markup.
HRESULT CDesignElement::put_defaultSelected(VARIANT_BOOL v) {
    return v != VARIANT_FALSE ? SetBare("selected") : Remove("selected", nullptr);
}

// Gives 0 both for the first option and for one outside a select, so 0 alone does not prove that
// the option is in a list.
HRESULT CDesignElement::get_index(LONG* p) {
    if (!p)
        return E_POINTER;
    *p = 0;
    if (!IsBound())
        return S_OK;
    NodeId select = OwningSelect();
    if (select == kNoNode)
        return S_OK;
    std::vector<NodeId> options = Model().options(select);
    auto it = std::find(options.begin(), options.end(), m_node);
    *p = it == options.end() ? 0 : LONG(it - options.begin());
    return S_OK;
}

// The size comes from the model's rendering of the image rather than from the WIDTH attribute, and
// is 0 while the element is detached.
HRESULT CDesignElement::get_width(LONG* p) {
    if (!p)
        return E_POINTER;
    *p = IsBound() ? Model().renderedImageSize(m_node).width : 0;
    return S_OK;
}

HRESULT CDesignElement::get_height(LONG* p) {
    if (!p)
        return E_POINTER;
    *p = IsBound() ? Model().renderedImageSize(m_node).height : 0;
    return S_OK;
}

HRESULT CDesignElement::get_src(BSTR* p) {
    return PutBstr(p, AttributeText("src").value_or(""));
}

HRESULT CDesignElement::get_type(BSTR* p) {
    return PutBstr(p, AttributeText("type").value_or(""));
}

HRESULT CDesignElement::get_start(LONG* p) {
    if (!p)
        return E_POINTER;
    // Only a numeric START counts: START=5 gives 5, while a missing or non-numeric one gives 1,
    // the number at which an ordered list begins by default.
    AttributeValue start = IsBound() ? Model().getAttribute(m_node, "start") : AttributeValue{};
    *p = start.type == AttributeValue::Type::Number ? start.number : 1;
    return S_OK;
}

HRESULT CDesignElement::get_object(IDispatch** p) {
    if (!p)
        return E_POINTER;
    *p = nullptr;
    // An OBJECT runs the control its CLASSID names when that class runs in
    // process; the controls the editor only knows by name give no object.
    if (!Is("object"))
        return S_OK;
    // The element passes itself along as the control's host object. Detach moves the reference to
    // the caller, and no control leaves null with S_OK, so callers must test the pointer and not
    // just the result code.
    CComPtr<IDispatch> control = CreateLiveControl(this, AttributeText("classid").value_or(""));
    *p = control.Detach();
    return S_OK;
}

HRESULT CDesignElement::get_classid(BSTR* p) {
    return PutBstr(p, AttributeText("classid").value_or(""));
}
