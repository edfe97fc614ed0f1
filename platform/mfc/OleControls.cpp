/*
 * Shows the property pages of OLE objects as tabs of one modal sheet, and supplies the allocator
 * that frees the page titles. OleCreatePropertyFrame first creates each page, gives it the objects
 * and reads its title and size; only then does it build the host tabs and run the sheet. A host
 * activates its OLE page inside its own window and passes Apply and OK on to it.
 */
#include "platform/mfc/OleControls.h"

#include "platform/com/Bstr.h"
#include "platform/com/CComPtr.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Utf.h"
#include "platform/mfc/Messages.h"
#include "platform/mfc/PropertyPage.h"
#include "platform/mfc/PropertySheet.h"
#include "platform/mfc/ResourceModule.h"

#include <cstdlib>
#include <memory>
#include <vector>

void* CoTaskMemAlloc(std::size_t cb) {
    // malloc(0) may return null, which a caller would take for exhausted memory, so a request for
    // 0 bytes becomes 1.
    return std::malloc(cb ? cb : 1);
}

void CoTaskMemFree(void* pv) {
    std::free(pv);
}

namespace {

// One tab of the frame: a page window in which the OLE page shows itself.
class COlePageHost final : public CPropertyPage {
public:
    COlePageHost(IPropertyPage* page, const mfc::DialogTemplate& dialogTemplate)
        : CPropertyPage(dialogTemplate), m_page(page) {}

    // The window the OLE page made inside this one: where its controls are.
    HWND ContentWindow() const {
        HWND child = m_hWnd ? ::GetWindow(m_hWnd, GW_CHILD) : nullptr;
        // Until the OLE page has made its window this gives the host itself, or null when the host
        // has no window yet.
        return child ? child : m_hWnd;
    }

protected:
    BOOL OnInitDialog() override {
        CPropertyPage::OnInitDialog();
        RECT rect{0, 0, 0, 0};
        GetClientRect(&rect);
        m_page->Activate(m_hWnd, &rect, TRUE);
        return TRUE;
    }
    BOOL OnApply() override {
        // S_FALSE, meaning not dirty, is also a success code, so the test compares with S_OK. A
        // failed Apply returns before the base class runs.
        if (m_page->IsPageDirty() == S_OK && FAILED(m_page->Apply()))
            return FALSE;
        return CPropertyPage::OnApply();
    }
    void OnOK() override {
        if (m_page->IsPageDirty() == S_OK && FAILED(m_page->Apply()))
            return;
        CPropertyPage::OnOK();
    }

private:
    CComPtr<IPropertyPage> m_page;
};

// The frame: a property sheet whose current page, for whoever asks, is the
// window holding the OLE page's controls.
class COlePropertyFrame final : public CPropertySheet {
public:
    COlePropertyFrame(LPCTSTR caption, CWnd* parent) : CPropertySheet(caption, parent) {}

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == PSM_GETCURRENTPAGEHWND) {
            if (auto* host = dynamic_cast<COlePageHost*>(GetActivePage()))
                return reinterpret_cast<LRESULT>(host->ContentWindow());
        }
        return CPropertySheet::DefWindowProc(message, wParam, lParam);
    }
};

} // namespace

HRESULT OleCreatePropertyFrame(HWND hwndOwner, UINT, UINT, LPCOLESTR lpszCaption, ULONG cObjects,
                               IUnknown** ppUnk, ULONG cPages, const CLSID* pPageClsID, LCID, DWORD, void*) {
    if ((cObjects && !ppUnk) || (cPages && !pPageClsID))
        return E_POINTER;
    std::vector<mfc::DialogTemplate> templates;
    std::vector<CComPtr<IPropertyPage>> pages;
    templates.reserve(cPages);
    for (ULONG i = 0; i < cPages; ++i) {
        CComPtr<IPropertyPage> page;
        HRESULT hr = CoCreateInstance(pPageClsID[i], nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::iid,
                                      reinterpret_cast<void**>(&page));
        // A failure on any page returns before the sheet exists, so a partial set of tabs is not
        // shown.
        if (FAILED(hr))
            return hr;
        hr = page->SetObjects(cObjects, ppUnk);
        if (FAILED(hr))
            return hr;
        PROPPAGEINFO info;
        hr = page->GetPageInfo(&info);
        if (FAILED(hr))
            return hr;
        mfc::DialogTemplate t;
        t.caption = info.pszTitle ? com::Utf16ToUtf8(info.pszTitle) : std::string();
        // The caller owns the title, so it is freed once the UTF-8 copy exists; a null title
        // passes through both steps.
        CoTaskMemFree(info.pszTitle);
        t.fontFace = "MS Sans Serif";
        t.style = WS_CHILD | WS_CAPTION;
        t.cx = static_cast<int>(info.size.cx);
        t.cy = static_cast<int>(info.size.cy);
        templates.push_back(std::move(t));
        pages.push_back(page);
    }
    CString caption(lpszCaption ? com::Utf16ToUtf8(lpszCaption).c_str() : "");
    caption += " Properties";
    COlePropertyFrame frame(caption, CWnd::FromHandle(hwndOwner));
    // The sheet receives raw pointers, so each host has its own allocation, which stays put when
    // the vector grows and outlives DoModal.
    std::vector<std::unique_ptr<COlePageHost>> hosts;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        hosts.push_back(std::make_unique<COlePageHost>(pages[i], templates[i]));
        frame.AddPage(hosts.back().get());
    }
    frame.DoModal();
    // DoModal's result is ignored, so the pages are deactivated and S_OK is returned even after a
    // cancel.
    for (const CComPtr<IPropertyPage>& page : pages)
        page->Deactivate();
    return S_OK;
}
