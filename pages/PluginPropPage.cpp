/*
 * Runs the plug-in property page and builds the file-type filters for its data source browse.
 * OnInitDialog keeps the element's file name in m_strFileName; the SRC control is given
 * FillFilters with the page as context, and FillFilters passes the typed or the stored name to
 * AddFileFilters. That asks CPluginObject for descriptions and extension groups, which Split and
 * PatternOf turn into one filter string per description.
 */
#include "pages/PluginPropPage.h"

#include "framework/IHTMLTagPropertySheet.h"
#include "host/mime/PluginObject.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/DataExchange.h"
#include "res/objects.h"
#include "res/resource.h"

#include <vector>

IMPLEMENT_DYNAMIC(CPluginPropPage, CHTMLTagPropertyPage)

namespace {
// {0D140A9D-4EE9-11D1-984B-0060B01A9234}
constexpr GUID kHelpGUID = {0x0D140A9D, 0x4EE9, 0x11D1, {0x98, 0x4B, 0x00, 0x60, 0xB0, 0x1A, 0x92, 0x34}};
constexpr int kDocumentsMode = 1;
constexpr int kPluginDataMode = 6;
constexpr int kAlignKind = 5;

// The entries of a list separated by sep; an empty list has none.
std::vector<CString> Split(const CString& list, char sep) {
    std::vector<CString> entries;
    // Without this return, Find would miss and Mid(0) would add one blank entry, so a file with
    // empty MIME strings would get a nameless filter.
    if (list.IsEmpty())
        return entries;
    for (int begin = 0;;) {
        int end = list.Find(sep, begin);
        if (end < 0) {
            entries.push_back(list.Mid(begin));
            return entries;
        }
        // Empty pieces are kept, so "a||b" gives "a", "" and "b"; this keeps the positions in two
        // parallel lists aligned.
        entries.push_back(list.Mid(begin, end - begin));
        begin = end + 1;
    }
}

// "*.mov;*.qt" for the extensions "mov,qt".
CString PatternOf(const CString& extensions) {
    CString pattern;
    // Takes a copy of each entry so that Trim can change it; blank entries are dropped, so "mov,
    // ,qt" still gives "*.mov;*.qt".
    for (CString extension : Split(extensions, ',')) {
        extension.Trim();
        if (!extension.IsEmpty())
            pattern += (pattern.IsEmpty() ? "*." : ";*.") + extension;
    }
    return pattern;
}
} // namespace

// FillFilters is static, so the page's own pointer travels along as the context; FillFilters casts
// it back to CPluginPropPage, so it must stay exactly this type.
CPluginPropPage::CPluginPropPage()
    : CHTMLTagPropertyPage(IDD_PLUGIN_PROP_PAGE, 0), m_ctrlWidth(TRUE, 0), m_ctrlVSpace(0),
      m_ctrlType(IDS_ATTR_TYPE),
      m_ctrlSrc(IDS_ATTR_SRC, kPluginDataMode, &CPluginPropPage::FillFilters, this),
      m_ctrlPluginsPage(IDS_ATTR_PLUGINSPAGE, kDocumentsMode), m_ctrlHSpace(0), m_ctrlHeight(TRUE, 0),
      m_ctrlBorder(0), m_ctrlAlign(kAlignKind) {}

GUID CPluginPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

UINT CPluginPropPage::GetCaptionID() {
    return IDS_CAPTION_PLUGIN;
}

void CPluginPropPage::RegisterControls() {
    AddControl(&m_ctrlWidth);
    AddControl(&m_ctrlVSpace);
    AddControl(&m_ctrlType);
    AddControl(&m_ctrlSrc);
    AddControl(&m_ctrlPluginsPage);
    AddControl(&m_ctrlName);
    AddControl(&m_ctrlHSpace);
    AddControl(&m_ctrlHeight);
    AddControl(&m_ctrlBorder);
    AddControl(&m_ctrlAlign);
    AddControl(&m_ctrlNoBorder);
    AddControl(&m_ctrlHidden);
}

void CPluginPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OBJECTS_WIDTH, m_ctrlWidth);
    DDX_Control(pDX, IDC_OBJECTS_VSPACE, m_ctrlVSpace);
    DDX_Control(pDX, IDC_OBJECTS_TYPE, m_ctrlType);
    DDX_Control(pDX, IDC_OBJECTS_SRC, m_ctrlSrc);
    DDX_Control(pDX, IDC_OBJECTS_PLUGINSPAGE, m_ctrlPluginsPage);
    DDX_Control(pDX, IDC_OBJECTS_NOBORDER, m_ctrlNoBorder);
    DDX_Control(pDX, IDC_OBJECTS_NAME, m_ctrlName);
    DDX_Control(pDX, IDC_OBJECTS_HSPACE, m_ctrlHSpace);
    DDX_Control(pDX, IDC_OBJECTS_HIDDEN, m_ctrlHidden);
    DDX_Control(pDX, IDC_OBJECTS_HEIGHT, m_ctrlHeight);
    DDX_Control(pDX, IDC_OBJECTS_BORDER, m_ctrlBorder);
    DDX_Control(pDX, IDC_OBJECTS_ALIGN, m_ctrlAlign);
}

// The data file is the element's SRC, which the Data Source field edits: it
// is read here and stays on the element (taking it off would drop SRC from a
// page saved without a change).
BOOL CPluginPropPage::OnInitDialog() {
    BOOL result = CHTMLTagPropertyPage::OnInitDialog();
    // Cleared first so that a missing sheet or a failed read leaves no name from an earlier run.
    m_strFileName.Empty();
    if (IHTMLTagPropertySheet* sheet = GetSheet()) {
        CString name;
        if (SUCCEEDED(sheet->GetAttributeValue(CPluginObject::GetFilenameAttributeName(), name)))
            m_strFileName = name;
    }
    return result;
}

void CPluginPropPage::FillFilters(CStringList* pFilters, void* pContext) {
    auto* page = static_cast<CPluginPropPage*>(pContext);
    if (!page || !pFilters)
        return;
    // A file typed into the field since counts: the filters follow its type.
    CString file = page->m_ctrlSrc.GetControlValue();
    // With neither a typed nor a stored name, the empty string makes AddFileFilters return without
    // adding a filter.
    AddFileFilters(file.IsEmpty() ? page->m_strFileName : file, pFilters);
}

void CPluginPropPage::AddFileFilters(const char* pszFileName, CStringList* pFilters) {
    if (!pszFileName || !*pszFileName || !pFilters)
        return;
    CPluginObject plugin(pszFileName);
    std::vector<CString> groups = Split(plugin.GetFileExtents(), '|');
    std::vector<CString> names = Split(plugin.GetMIMEStrings(), '|');
    // Descriptions set the count and pair with extension groups by position; groups beyond the
    // last description are ignored.
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Descriptions beyond the extension groups get an empty pattern.
        CString pattern = i < groups.size() ? PatternOf(groups[i]) : CString();
        CString filter;
        // The pattern goes in twice, once to show and once to match; the casts are needed because
        // the variable arguments take plain char pointers, not CString objects.
        filter.Format(IDS_FILE_FILTER_FORMAT, static_cast<const char*>(names[i]),
                      static_cast<const char*>(pattern), static_cast<const char*>(pattern));
        pFilters->AddTail(filter);
    }
}
