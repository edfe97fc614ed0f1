/*
 * Edits the attributes of an OBJECT tag that hosts an ActiveX control and opens the control's own
 * property pages when it is running. OnInitDialog goes from the sheet's element to the control and
 * on to its ISpecifyPropertyPages, keeping the element and the page interface in members.
 * OnControlProperties needs both and does nothing without them. It asks the sheet through
 * AboutToSave before the frame opens and calls Saved after it has closed.
 */
#include "pages/ActiveXPropPage.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "platform/com/Bstr.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/OleControls.h"
#include "platform/mshtml/IHTMLElement.h"
#include "platform/mshtml/IHTMLElementKinds.h"
#include "res/objects.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CActiveXPropPage, CHTMLTagPropertyPage)

BEGIN_MESSAGE_MAP(CActiveXPropPage, CHTMLTagPropertyPage)
ON_BN_CLICKED(IDC_OBJECTS_CONTROL_PROPERTIES, OnControlProperties)
END_MESSAGE_MAP()

namespace {
// {0D140A81-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A81, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kCodeBaseMode = 7;
constexpr int kAlignKind = 3;
} // namespace

CActiveXPropPage::CActiveXPropPage()
    : CHTMLTagPropertyPage(IDD_ACTIVEX_PROP_PAGE, 0), m_ctrlHSpace(0), m_ctrlWidth(TRUE, 0), m_ctrlVSpace(0),
      m_ctrlHeight(TRUE, 0), m_ctrlCodeBase(IDS_ATTR_CODEBASE, kCodeBaseMode), m_ctrlAlign(kAlignKind) {}

// The header only declares the two COM interfaces; the smart pointers need the full definitions,
// included here, to release them.
CActiveXPropPage::~CActiveXPropPage() = default;

GUID CActiveXPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CActiveXPropPage::GetCaptionID() {
    return IDS_CAPTION_ACTIVEX;
}

void CActiveXPropPage::RegisterControls() {
    AddControl(&m_ctrlHSpace);
    AddControl(&m_ctrlWidth);
    AddControl(&m_ctrlName);
    AddControl(&m_ctrlVSpace);
    AddControl(&m_ctrlHeight);
    AddControl(&m_ctrlAlign);
    AddControl(&m_ctrlCodeBase);
    AddControl(&m_ctrlClassId);
}

void CActiveXPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    // The button stands for no attribute, so it is attached here but not handed to AddControl.
    DDX_Control(pDX, IDC_OBJECTS_CONTROL_PROPERTIES, m_btnControlProperties);
    DDX_Control(pDX, IDC_OBJECTS_HSPACE, m_ctrlHSpace);
    DDX_Control(pDX, IDC_OBJECTS_WIDTH, m_ctrlWidth);
    DDX_Control(pDX, IDC_OBJECTS_NAME, m_ctrlName);
    DDX_Control(pDX, IDC_OBJECTS_VSPACE, m_ctrlVSpace);
    DDX_Control(pDX, IDC_OBJECTS_HEIGHT, m_ctrlHeight);
    DDX_Control(pDX, IDC_OBJECTS_CLASSID, m_ctrlClassId);
    DDX_Control(pDX, IDC_OBJECTS_CODEBASE, m_ctrlCodeBase);
    DDX_Control(pDX, IDC_OBJECTS_ALIGN, m_ctrlAlign);
}

// In the page view the control is running: its class is fixed, and its own
// property pages, when it has any, are one click away.
BOOL CActiveXPropPage::OnInitDialog() {
    BOOL result = CHTMLTagPropertyPage::OnInitDialog();
    IHTMLTagPropertySheet* sheet = GetSheet();
    IHTMLElement* element = sheet ? sheet->GetHTMLElement() : nullptr;
    // Both are emptied first, so an early return below leaves OnControlProperties with nothing to
    // act on.
    m_pObjectElement = nullptr;
    m_pPropertyPages = nullptr;
    if (!element ||
        FAILED(
            element->QueryInterface(IHTMLObjectElement::iid, reinterpret_cast<void**>(&m_pObjectElement))) ||
        !m_pObjectElement)
        return result;
    m_ctrlClassId.EnableWindow(FALSE);
    CComPtr<IDispatch> control;
    // An OBJECT element can exist with no control running in it; the class field is then already
    // disabled, but the button is not enabled here.
    if (FAILED(m_pObjectElement->get_object(&control)) || !control)
        return result;
    if (SUCCEEDED(control->QueryInterface(ISpecifyPropertyPages::iid,
                                          reinterpret_cast<void**>(&m_pPropertyPages))) &&
        m_pPropertyPages)
        m_btnControlProperties.EnableWindow(TRUE);
    return result;
}

void CActiveXPropPage::OnControlProperties() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    // The sheet is asked last, so AboutToSave is called only when there are pages to show, and a
    // refusal stops everything before the frame opens.
    if (!m_pPropertyPages || !m_pObjectElement || (sheet && !sheet->AboutToSave(TRUE)))
        return;
    CAUUID pages;
    HRESULT hr = m_pPropertyPages->GetPages(&pages);
    if (FAILED(hr))
        AfxThrowOleException(hr);
    // The page list is freed however the frame ends.
    struct FreePages {
        // The control allocates the array and the caller has to free it with CoTaskMemFree. The
        // guard is made only after GetPages has succeeded, so it does not free an unset pointer,
        // and it also runs when a throw below leaves the method.
        CAUUID& pages;
        ~FreePages() { CoTaskMemFree(pages.pElems); }
    } freePages{pages};
    CComPtr<IDispatch> control;
    hr = m_pObjectElement->get_object(&control);
    // The call can succeed and still give no object; hr is then no error code, so E_POINTER is
    // thrown instead.
    if (FAILED(hr) || !control)
        AfxThrowOleException(FAILED(hr) ? hr : E_POINTER);
    CComBSTR caption(static_cast<const char*>(m_ctrlClassId.GetDisplayedName()));
    IUnknown* objects[] = {control.Get()};
    // The frame is modal, so the code after it runs once the user has closed it.
    hr = OleCreatePropertyFrame(m_hWnd, 10, 10, caption.Get(), 1, objects, pages.cElems, pages.pElems, 0, 0,
                                nullptr);
    if (FAILED(hr))
        AfxThrowOleException(hr);
    if (sheet)
        sheet->Saved(TRUE);
}
