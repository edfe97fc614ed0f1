/*
 * Edits the attributes of an APPLET tag and keeps its class, code base and archive in step when a
 * class is picked by browsing. RegisterControls and DoDataExchange tie the fields to the base
 * page. m_strLastCode holds the class that the other two fields belong to: OnInitDialog sets it
 * from the field, and OnURLBrowsed compares the picked class with it and then renews it.
 */
#include "pages/AppletPropPage.h"

#include "platform/mfc/DataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/Messages.h"
#include "res/objects.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CAppletPropPage, CHTMLTagPropertyPage)

BEGIN_MESSAGE_MAP(CAppletPropPage, CHTMLTagPropertyPage)
ON_MESSAGE(WM_URL_BROWSED, OnURLBrowsed)
END_MESSAGE_MAP()

namespace {
// {0D140A7F-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A7F, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kAppletClassMode = 5;
constexpr int kArchiveMode = 8;
constexpr int kAlignKind = 4;
} // namespace

CAppletPropPage::CAppletPropPage()
    : CHTMLTagPropertyPage(IDD_APPLET_PROP_PAGE, 0), m_ctrlWidth(TRUE, 0), m_ctrlVSpace(0),
      m_ctrlMaySpace(IDS_ATTR_MAYSPACE, FALSE), m_ctrlHSpace(0), m_ctrlHeight(TRUE, 0),
      m_ctrlCode(IDS_ATTR_CODE, kAppletClassMode), m_ctrlCodeBase(IDS_ATTR_CODEBASE),
      m_ctrlArchive(IDS_ATTR_ARCHIVE, kArchiveMode), m_ctrlAlign(kAlignKind) {}

GUID CAppletPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CAppletPropPage::GetCaptionID() {
    return IDS_CAPTION_APPLET;
}

void CAppletPropPage::RegisterControls() {
    AddControl(&m_ctrlWidth);
    AddControl(&m_ctrlVSpace);
    AddControl(&m_ctrlName);
    AddControl(&m_ctrlMaySpace);
    AddControl(&m_ctrlHSpace);
    AddControl(&m_ctrlHeight);
    AddControl(&m_ctrlCode);
    AddControl(&m_ctrlCodeBase);
    AddControl(&m_ctrlArchive);
    AddControl(&m_ctrlAlign);
    AddControl(&m_ctrlAlt);
}

void CAppletPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OBJECTS_ALT, m_ctrlAlt);
    DDX_Control(pDX, IDC_OBJECTS_WIDTH, m_ctrlWidth);
    DDX_Control(pDX, IDC_OBJECTS_VSPACE, m_ctrlVSpace);
    DDX_Control(pDX, IDC_OBJECTS_NAME, m_ctrlName);
    DDX_Control(pDX, IDC_OBJECTS_MAYSPACE, m_ctrlMaySpace);
    DDX_Control(pDX, IDC_OBJECTS_HSPACE, m_ctrlHSpace);
    DDX_Control(pDX, IDC_OBJECTS_HEIGHT, m_ctrlHeight);
    DDX_Control(pDX, IDC_OBJECTS_CODE, m_ctrlCode);
    DDX_Control(pDX, IDC_OBJECTS_CODEBASE, m_ctrlCodeBase);
    DDX_Control(pDX, IDC_OBJECTS_ARCHIVE, m_ctrlArchive);
    DDX_Control(pDX, IDC_OBJECTS_ALIGN, m_ctrlAlign);
}

BOOL CAppletPropPage::OnInitDialog() {
    BOOL result = CHTMLTagPropertyPage::OnInitDialog();
    // This has to follow the base call, which attaches the control to its window; before that
    // there is no field to read.
    m_strLastCode = m_ctrlCode.GetControlValue();
    return result;
}

// A class picked with the browse button: the old class's code base and
// archive no longer fit. Picking the same class again changes nothing.
LRESULT CAppletPropPage::OnURLBrowsed(WPARAM wParam, LPARAM) {
    // A message for another attribute is ignored; acting on one for the archive would clear the
    // archive just picked.
    if (wParam != IDS_ATTR_CODE)
        return 0;
    CString code = m_ctrlCode.GetControlValue();
    if (code == m_strLastCode)
        return 0;
    CString folder = m_ctrlCode.GetJavaClassDirectory();
    // Without a folder the code base and the class stay as they are, but the archive is still
    // cleared.
    if (!folder.IsEmpty()) {
        m_ctrlCodeBase.SetControlValue(folder);
        // The browser looks for CODE inside CODEBASE: the class keeps only its
        // name there, or it would be looked for in the folder twice.
        CString prefix = folder + "/";
        // With folder "classes", "classes/Clock.class" becomes "Clock.class". The slash in the
        // prefix keeps a folder "app" from matching "apple/Clock.class"; a class that does not
        // match keeps its full text.
        if (code.Left(prefix.GetLength()) == prefix) {
            code = code.Mid(prefix.GetLength());
            m_ctrlCode.SetControlValue(code);
        }
    }
    m_ctrlArchive.SetControlValue("");
    // This is the value the field now holds, after any shortening, since the next comparison reads
    // the field again.
    m_strLastCode = code;
    return 0;
}
