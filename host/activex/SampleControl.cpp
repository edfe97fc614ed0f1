/*
 * Implements a control that writes its two properties through to a property bag, and the page that
 * edits them. The host loads the control from a bag, hands it to the page with SetObjects, then
 * calls Activate to show the current values. Apply reads the dialog and calls the control's
 * setters, which write to the bag before they change the control's own copy. The page keeps no
 * values itself: the dialog holds what the user typed and the control holds what was last
 * accepted.
 */
#include "host/activex/SampleControl.h"

#include "host/activex/InstalledControls.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/Messages.h"
#include "platform/mfc/ResourceModule.h"

#include <cstring>

namespace tp::activex {

namespace {
// These are the names in the property bag, used for both reading and writing. Changing one would
// make values already stored under the old name unreadable.
constexpr const char* kCaption = "Caption";
constexpr const char* kAnimated = "Animated";
constexpr int kCaptionId = 100;
constexpr int kAnimatedId = 101;

// The page's controls, in dialog units.
mfc::DialogTemplate MakePageTemplate() {
    mfc::DialogTemplate t;
    t.caption = "General";
    t.fontFace = "MS Sans Serif";
    t.style = WS_CHILD | WS_VISIBLE;
    t.cx = 200;
    t.cy = 60;
    // The label comes just before the edit box because a dialog passes a label's mnemonic, here
    // Alt+C, to the next control that can take the focus.
    t.items = {
        {-1, mfc::kStaticClass, "&Caption:", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 7, 9, 40, 8},
        {kCaptionId, mfc::kEditClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0,
         50, 7, 140, 12},
        {kAnimatedId, mfc::kButtonClass, "&Animated", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0,
         50, 25, 80, 10},
    };
    return t;
}

const mfc::DialogTemplate& PageTemplate() {
    static const mfc::DialogTemplate t = MakePageTemplate();
    return t;
}

// Reads a property as text, whatever type the bag holds, as long as it converts to a string. A
// missing or unconvertible value gives empty text with found set to false, which tells it from a
// value stored as empty.
std::string ReadText(IPropertyBag* bag, const char* name, bool& found) {
    CComVariant value;
    CComBSTR wide(name);
    found = SUCCEEDED(bag->Read(wide.Get(), &value, nullptr)) && SUCCEEDED(value.ChangeType(VT_BSTR));
    return found ? com::BstrToUtf8(value.bstrVal) : std::string();
}
} // namespace

// ---- The control ------------------------------------------------------------

HRESULT CSampleControl::GetTypeInfoCount(UINT* pctinfo) {
    if (!pctinfo)
        return E_POINTER;
    *pctinfo = 0;
    return S_OK;
}

// Without a bag this succeeds and writes nothing, so a control that was never loaded can still be
// changed in memory.
HRESULT CSampleControl::WriteProperty(const char* name, const std::string& value) {
    if (!m_bag)
        return S_OK;
    CComVariant variant(value.c_str());
    CComBSTR wide(name);
    return m_bag->Write(wide.Get(), &variant);
}

HRESULT CSampleControl::SetCaption(const std::string& caption) {
    if (caption == m_caption)
        return S_OK;
    // The bag is written first and the member follows only on success, so a refused write leaves
    // the old caption in place and the page still sees a difference.
    HRESULT hr = WriteProperty(kCaption, caption);
    if (SUCCEEDED(hr))
        m_caption = caption;
    return hr;
}

HRESULT CSampleControl::SetAnimated(bool animated) {
    if (animated == m_animated)
        return S_OK;
    HRESULT hr = WriteProperty(kAnimated, animated ? "1" : "0");
    if (SUCCEEDED(hr))
        m_animated = animated;
    return hr;
}

// The array comes from the COM task allocator because the caller has to free it with
// CoTaskMemFree.
HRESULT CSampleControl::GetPages(CAUUID* pPages) {
    if (!pPages)
        return E_POINTER;
    pPages->pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)));
    if (!pPages->pElems)
        return E_OUTOFMEMORY;
    pPages->cElems = 1;
    pPages->pElems[0] = CLSID_TagpropsSamplePropertyPage;
    return S_OK;
}

HRESULT CSampleControl::Load(IPropertyBag* pPropBag, IUnknown*) {
    if (!pPropBag)
        return E_POINTER;
    // The bag is held for the control's later writes, not just for this load.
    m_bag = pPropBag;
    bool found = false;
    m_caption = ReadText(pPropBag, kCaption, found);
    std::string animated = ReadText(pPropBag, kAnimated, found);
    // A missing or empty value, "0" and "false" mean off; other text, such as "1", means on.
    // SetAnimated writes "1" or "0" to suit this test.
    m_animated = found && animated != "0" && animated != "false" && !animated.empty();
    return S_OK;
}

// ---- The property page --------------------------------------------------------

class CSamplePropertyPage::CPageDialog final : public CDialog {
public:
    CPageDialog() : CDialog(PageTemplate()) {}

    CString Caption() { return GetDlgItemTextOf(kCaptionId); }
    bool Animated() {
        auto* box = static_cast<CButton*>(GetDlgItem(kAnimatedId));
        return box && box->GetCheck() == BST_CHECKED;
    }
    void Show(const std::string& caption, bool animated) {
        if (CWnd* edit = GetDlgItem(kCaptionId))
            edit->SetWindowText(caption.c_str());
        if (auto* box = static_cast<CButton*>(GetDlgItem(kAnimatedId)))
            box->SetCheck(animated ? BST_CHECKED : BST_UNCHECKED);
    }

private:
    CString GetDlgItemTextOf(int id) {
        CString text;
        if (CWnd* item = GetDlgItem(id))
            item->GetWindowText(text);
        return text;
    }
};

CSamplePropertyPage::CSamplePropertyPage() = default;

CSamplePropertyPage::~CSamplePropertyPage() {
    Deactivate();
}

// The old control is released first, so after a failure the page has none and Activate refuses.
// Passing zero objects is the normal way to detach. Only the first object is used, and it must
// offer the sample control's interface.
HRESULT CSamplePropertyPage::SetObjects(ULONG cObjects, IUnknown** ppUnk) {
    m_control = nullptr;
    if (cObjects == 0)
        return S_OK;
    if (!ppUnk || !ppUnk[0])
        return E_POINTER;
    return ppUnk[0]->QueryInterface(ITagpropsSampleControl::iid, reinterpret_cast<void**>(&m_control));
}

HRESULT CSamplePropertyPage::GetPageInfo(PROPPAGEINFO* pPageInfo) {
    if (!pPageInfo)
        return E_POINTER;
    std::u16string title = u"General";
    // The title is handed over to the caller, who frees it. The extra character is for the
    // terminating null.
    auto* text = static_cast<LPOLESTR>(CoTaskMemAlloc((title.size() + 1) * sizeof(OLECHAR)));
    if (!text)
        return E_OUTOFMEMORY;
    std::memcpy(text, title.c_str(), (title.size() + 1) * sizeof(OLECHAR));
    pPageInfo->pszTitle = text;
    pPageInfo->size = SIZE{200, 60};
    return S_OK;
}

// Needs a control from an earlier SetObjects. The rectangle and the modal flag are ignored.
HRESULT CSamplePropertyPage::Activate(HWND hWndParent, const RECT*, BOOL) {
    if (!m_control)
        return E_UNEXPECTED;
    m_dialog = std::make_unique<CPageDialog>();
    if (!m_dialog->CreateIndirect(PageTemplate(), CWnd::FromHandle(hWndParent))) {
        m_dialog.reset();
        return E_FAIL;
    }
    // The values can be shown only now, since the edit box and check box exist once the window has
    // been created.
    m_dialog->Show(m_control->GetCaption(), m_control->GetAnimated());
    return S_OK;
}

// May be called repeatedly or without an Activate; the destructor relies on this.
HRESULT CSamplePropertyPage::Deactivate() {
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
    m_dialog.reset();
    return S_OK;
}

HRESULT CSamplePropertyPage::IsPageDirty() {
    if (!m_control || !m_dialog || !m_dialog->GetSafeHwnd())
        return S_FALSE;
    // Compares the dialog with the control instead of keeping a flag, so text that is changed and
    // then typed back counts as unchanged.
    bool changed = std::string(m_dialog->Caption()) != m_control->GetCaption() ||
                   m_dialog->Animated() != m_control->GetAnimated();
    return changed ? S_OK : S_FALSE;
}

HRESULT CSamplePropertyPage::Apply() {
    if (IsPageDirty() != S_OK)
        return S_OK;
    // If the caption is written but the check box fails, the page stays dirty. The next Apply then
    // retries only the check box, because SetCaption returns early for an equal caption.
    HRESULT hr = m_control->SetCaption(std::string(m_dialog->Caption()));
    if (SUCCEEDED(hr))
        hr = m_control->SetAnimated(m_dialog->Animated());
    return hr;
}

} // namespace tp::activex
