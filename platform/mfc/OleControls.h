#pragma once
// The OLE interfaces of controls that the editor uses: a control's property
// pages (ISpecifyPropertyPages, IPropertyPage) and the property bag a control
// keeps its properties in (the PARAM elements of its OBJECT on a page).

#include "platform/com/Unknown.h"
#include "platform/com/WinTypes.h"
#include "platform/mfc/WndForward.h"

#include <cstddef>

struct tagVARIANT;

// A counted array of GUIDs allocated with CoTaskMemAlloc; the receiver frees pElems.
struct CAUUID {
    ULONG cElems = 0;
    GUID* pElems = nullptr;
};

void* CoTaskMemAlloc(std::size_t cb);
void CoTaskMemFree(void* pv);

struct ISpecifyPropertyPages : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{B196B28B-BAB4-101A-B69C-00AA00341D07}");
    virtual HRESULT GetPages(CAUUID* pPages) = 0;
};

struct PROPPAGEINFO {
    ULONG cb = sizeof(PROPPAGEINFO);
    LPOLESTR pszTitle = nullptr; // CoTaskMemAlloc'ed; the receiver frees it
    SIZE size{0, 0};             // in dialog units
};

// One property page of a control, shown by a property frame: the frame hands
// it the objects, gives it a window to show itself in and asks it to apply.
struct IPropertyPage : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{B196B28D-BAB4-101A-B69C-00AA00341D07}");
    virtual HRESULT SetObjects(ULONG cObjects, IUnknown** ppUnk) = 0;
    virtual HRESULT GetPageInfo(PROPPAGEINFO* pPageInfo) = 0;
    // Creates the page's controls inside hWndParent.
    virtual HRESULT Activate(HWND hWndParent, const RECT* pRect, BOOL bModal) = 0;
    virtual HRESULT Deactivate() = 0;
    // S_OK when the page holds changes, S_FALSE otherwise.
    virtual HRESULT IsPageDirty() = 0;
    virtual HRESULT Apply() = 0;
};

struct IPropertyBag : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{55272A00-42CB-11CE-8135-00AA004BB851}");
    // E_INVALIDARG when the bag holds no property of that name.
    virtual HRESULT Read(LPCOLESTR pszPropName, tagVARIANT* pVar, IUnknown* pErrorLog) = 0;
    virtual HRESULT Write(LPCOLESTR pszPropName, tagVARIANT* pVar) = 0;
};

struct IPersistPropertyBag : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{37D84F60-42CB-11CE-8135-00AA004BB851}");
    virtual HRESULT Load(IPropertyBag* pPropBag, IUnknown* pErrorLog) = 0;
};

// Shows the property pages (by class id) of the objects as a modal property
// sheet owned by hwndOwner, titled "<caption> Properties". Each page is created
// with CoCreateInstance and given the objects; OK and Apply apply the pages that
// hold changes. S_OK when the sheet closed, whatever button closed it; the
// failure of creating a page otherwise.
HRESULT OleCreatePropertyFrame(HWND hwndOwner, UINT x, UINT y, LPCOLESTR lpszCaption, ULONG cObjects,
                               IUnknown** ppUnk, ULONG cPages, const CLSID* pPageClsID, LCID lcid,
                               DWORD dwReserved, void* pvReserved);
