/*
 * Binds a tag to a parameter, a page or session variable, or a component's property, or to
 * nothing. Each entry of the source list carries its SourceKind as item data, which decides what
 * FillProperties offers and what BindingEdits writes. LoadServerLists fills the name sets and the
 * component map that both draw on, so it has to run before them. ApplyChanges compares the fields
 * with the baselines from OnInitDialog, asks the sheet, lets WriteBinding carry out the edits and
 * reports the page as written.
 */
#include "pages/BindPropPage.h"

#include "framework/ResourceStrings.h"
#include "host/server/IQXServerPage.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/MessageMap.h"
#include "res/components.h"
#include "res/resource.h"
#include "server/CQXKovrinComponentGridData.h"
#include "server/ServerModelAccess.h"

IMPLEMENT_DYNAMIC(CBindPropPage, CHTMLTagPropertyPage)

namespace {
// {97B156B1-30B1-11D3-942F-0080C84918B2}
constexpr GUID kHelpGUID = {0x97B156B1, 0x30B1, 0x11D3, {0x94, 0x2F, 0x00, 0x80, 0xC8, 0x49, 0x18, 0xB2}};
constexpr const char* kReadOnlyAttribute = "QXBINDRO";
constexpr const char* kDataTypeAttribute = "QXBINDDATATYPE";
constexpr const char* kSourceAttribute = "QXBINDCOMPONENT";
constexpr const char* kPropertyAttribute = "QXBINDATTRIBUTE";

// The records of one of the server page object's lists.
template <class Getter> std::vector<CComPtr<IDispatch>> Records(IQXServerPage* page, Getter getter) {
    // The getter is a pointer to an IQXServerPage method, so one helper serves variables,
    // parameters and components. A null page or a failed call gives an empty vector, just as an
    // empty list does.
    std::vector<CComPtr<IDispatch>> items;
    CComPtr<IDispatch> list;
    if (page && SUCCEEDED((page->*getter)(&list)))
        tp::server::ListItems(list, items);
    return items;
}
} // namespace

BEGIN_MESSAGE_MAP(CBindPropPage, CHTMLTagPropertyPage)
ON_CBN_SELCHANGE(IDC_COMPONENTS_BIND_SOURCE, OnSourceChanged)
ON_CBN_DROPDOWN(IDC_COMPONENTS_BIND_SOURCE, OnSourceDropDown)
END_MESSAGE_MAP()

CBindPropPage::CBindPropPage()
    : CHTMLTagPropertyPage(IDD_COMPONENTS_BIND_PAGE, 0), m_ctrlProperty(IDS_ATTR_QXBINDATTRIBUTE, FALSE),
      m_ctrlSource(IDS_ATTR_QXBINDCOMPONENT, FALSE) {}

CBindPropPage::~CBindPropPage() = default;

GUID CBindPropPage::GetPageHelpGUID() {
    return kHelpGUID;
}

void CBindPropPage::DoDataExchange(CDataExchange* pDX) {
    CHTMLTagPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPONENTS_BIND_SOURCE, m_ctrlSource);
    DDX_Control(pDX, IDC_COMPONENTS_BIND_PROPERTY, m_ctrlProperty);
}

BOOL CBindPropPage::OnInitDialog() {
    CHTMLTagPropertyPage::OnInitDialog();
    m_strParameterEntry = tp::framework::LoadStringOrThrow(IDS_VAL_PAGE_PARAMETER_ENTRY);
    m_strPageVariableEntry = tp::framework::LoadStringOrThrow(IDS_VAL_PAGE_VARIABLE_ENTRY);
    m_strNoneEntry = tp::framework::LoadStringOrThrow(IDS_VAL_NONE_ENTRY);
    m_strSessionVariableEntry = tp::framework::LoadStringOrThrow(IDS_VAL_SESSION_VARIABLE_ENTRY);
    m_ctrlSource.SetDefaultEntry(m_strNoneEntry);
    m_ctrlSource.ResetContent();
    AddSource(m_strNoneEntry, kNone);
    LoadBindingBaseline();
    // The tag's own source is added before the server's lists are read, so it can be selected even
    // when the server page does not offer it. Text that matches none of the fixed entries is taken
    // for a component name.
    if (m_strSourceBaseline.IsEmpty())
        m_strSourceBaseline = m_strNoneEntry;
    else if (m_strSourceBaseline == m_strPageVariableEntry)
        AddSource(m_strSourceBaseline, kPageVariable);
    else if (m_strSourceBaseline == m_strParameterEntry)
        AddSource(m_strSourceBaseline, kParameter);
    else if (m_strSourceBaseline == m_strSessionVariableEntry)
        AddSource(m_strSourceBaseline, kSessionVariable);
    else
        AddSource(m_strSourceBaseline, kComponent);
    m_ctrlSource.SetCurSel(m_ctrlSource.FindStringExact(-1, m_strSourceBaseline));
    if (!m_bListsLoaded)
        LoadServerLists();
    // This needs both steps above: the selection tells the kind of source, and the server lists
    // supply the names.
    FillProperties();
    // The bound property can be missing from the list, for instance when its component is not in
    // m_components. It is added so that the page shows what the tag holds.
    if (!m_strPropertyBaseline.IsEmpty() &&
        m_ctrlProperty.FindStringExact(-1, m_strPropertyBaseline) == CB_ERR)
        m_ctrlProperty.AddString(m_strPropertyBaseline);
    // FillProperties has selected the first entry; the tag's own property takes its place.
    const int property = m_ctrlProperty.FindStringExact(-1, m_strPropertyBaseline);
    if (property != CB_ERR)
        m_ctrlProperty.SetCurSel(property);
    else
        m_ctrlProperty.SetWindowText(m_strPropertyBaseline);
    // Until here the baseline is the text of a list entry. It is read back through GetControlValue
    // because the later comparisons use that method, and an untouched field must come out equal.
    m_strSourceBaseline = m_ctrlSource.GetControlValue();
    return TRUE;
}

void CBindPropPage::LoadBindingBaseline() {
    GetSheet()->GetAttributeValue(kSourceAttribute, m_strSourceBaseline);
    GetSheet()->GetAttributeValue(kPropertyAttribute, m_strPropertyBaseline);
}

// A text already in the list keeps its entry and its kind. If OnInitDialog has added the tag's
// component Cart, finding Cart again in LoadServerLists changes nothing.
void CBindPropPage::AddSource(const CString& text, SourceKind kind) {
    if (m_ctrlSource.FindStringExact(-1, text) != CB_ERR)
        return;
    const int index = m_ctrlSource.AddString(text);
    // Both of the combo box's failure codes, CB_ERR and CB_ERRSPACE, are negative.
    if (index < 0)
        AfxThrowResourceException();
    m_ctrlSource.SetItemData(index, static_cast<DWORD_PTR>(kind));
}

// Returns -1 when nothing is selected, so no SourceKind may have a negative value: FillProperties
// takes one to mean no source.
int CBindPropPage::SelectedKind() {
    const int selected = m_ctrlSource.GetCurSel();
    return selected == CB_ERR ? -1 : static_cast<int>(m_ctrlSource.GetItemData(selected));
}

void CBindPropPage::LoadServerLists() {
    // The flag is set before anything can fail, so an absent page object is not asked for again
    // when the list drops down.
    m_bListsLoaded = TRUE;
    CComQIPtr<IQXServerPage> page(GetSheet()->GetServerPageObject().Get());
    if (!page)
        return;
    const auto variables = Records(page.Get(), &IQXServerPage::GetVariables);
    // One variable of any lifetime brings in both entries, so one of them may have no names to
    // offer.
    if (!variables.empty()) {
        AddSource(m_strPageVariableEntry, kPageVariable);
        AddSource(m_strSessionVariableEntry, kSessionVariable);
    }
    const CString session = tp::framework::LoadStringOrThrow(IDS_VAL_SESSION);
    const CString pageLife = tp::framework::LoadStringOrThrow(IDS_VAL_PAGE);
    for (const auto& item : variables) {
        const CQXVariableData variable(item);
        // The lifetime is compared with texts from the resources; a variable that matches neither
        // goes into neither set.
        if (variable.m_strLifeTime == session)
            m_sessionVariables.insert(variable.GetName());
        else if (variable.m_strLifeTime == pageLife)
            m_pageVariables.insert(variable.GetName());
    }
    const auto parameters = Records(page.Get(), &IQXServerPage::GetParameters);
    if (!parameters.empty())
        AddSource(m_strParameterEntry, kParameter);
    for (const auto& item : parameters)
        m_parameters.insert(CQXParamData(item).GetName());
    for (const auto& item : Records(page.Get(), &IQXServerPage::GetComponents)) {
        auto component = std::make_unique<CQXKovrinComponentGridData>(item, nullptr);
        // A component whose description does not load is left out of both the map and the source
        // list.
        if (!component->LoadDescription())
            continue;
        // The name is copied before the move, which leaves component null.
        const CString name = component->GetName();
        m_components[name] = std::move(component);
        AddSource(name, kComponent);
    }
}

void CBindPropPage::FillProperties() {
    m_ctrlProperty.ResetContent();
    const int kind = SelectedKind();
    if (kind < 0)
        return;
    m_ctrlProperty.EnableWindow(kind != kNone);
    // FindStringExact ignores case, so of two names such as Total and total only the first is
    // listed. The editable style is set even when the set is empty.
    const auto addAll = [this](const std::set<CString>& names) {
        for (const CString& name : names)
            if (m_ctrlProperty.FindStringExact(-1, name) == CB_ERR)
                m_ctrlProperty.AddString(name);
        m_ctrlProperty.SetEditableStyle();
    };
    if (kind == kParameter)
        addAll(m_parameters);
    else if (kind == kPageVariable)
        addAll(m_pageVariables);
    else if (kind == kSessionVariable)
        addAll(m_sessionVariables);
    else if (kind == kComponent) {
        CString text;
        m_ctrlSource.GetLBText(m_ctrlSource.GetCurSel(), text);
        const auto found = m_components.find(text);
        // A source known only from the tag is not in the map; the list then stays empty, and
        // OnInitDialog adds the bound property itself.
        if (found != m_components.end() && found->second->LoadDescription()) {
            POSITION pos = found->second->GetPropertyMap().GetStartPosition();
            while (pos) {
                CString property;
                int access = 0;
                found->second->GetPropertyMap().GetNextAssoc(pos, property, access);
                if (m_ctrlProperty.FindStringExact(-1, property) == CB_ERR)
                    m_ctrlProperty.AddString(property);
            }
        }
        m_ctrlProperty.SetReadOnlyStyle();
    }
    // With an empty list this selects nothing.
    m_ctrlProperty.SetCurSel(0);
}

void CBindPropPage::OnSourceChanged() {
    UpdateData(TRUE);
    // The property chosen for the old source is dropped, and the first one of the new source is
    // selected.
    FillProperties();
    UpdateModifiedState();
}

void CBindPropPage::OnSourceDropDown() {
    if (!m_bListsLoaded)
        LoadServerLists();
}

BOOL CBindPropPage::IsPageModified() {
    return CHTMLTagPropertyPage::IsPageModified() || m_ctrlSource.GetControlValue() != m_strSourceBaseline ||
           m_ctrlProperty.GetControlValue() != m_strPropertyBaseline;
}

BOOL CBindPropPage::ApplyChanges(BOOL bApply) {
    if (!UpdateData(TRUE))
        return FALSE;
    // Without a selected source there is no kind to write by, so the page refuses before the tag
    // is touched.
    if (m_ctrlSource.GetCurSel() == CB_ERR)
        return FALSE;
    const CString source = m_ctrlSource.GetControlValue();
    const CString property = m_ctrlProperty.GetControlValue();
    if (source != m_strSourceBaseline || property != m_strPropertyBaseline) {
        // A binding is a write like any other: the editor may refuse it first,
        // and hears of it (its document marked modified) once the sheet's pass
        // has written every page.
        IHTMLTagPropertySheet* sheet = GetSheet();
        if (sheet && !sheet->AboutToSave(bApply))
            return FALSE;
        WriteBinding();
        if (sheet)
            sheet->PageWritten(this, bApply);
    }
    // The binding is written whatever bApply says, but the baselines move only when it is set;
    // otherwise the page still counts as modified.
    if (bApply) {
        m_strSourceBaseline = source;
        m_strPropertyBaseline = property;
    }
    return TRUE;
}

// Works out the changes without touching the tag. An edit with a value is an attribute to set, and
// one with nullopt is an attribute to remove.
std::vector<CBindPropPage::AttributeEdit> CBindPropPage::BindingEdits() {
    const CString source = m_ctrlSource.GetControlValue();
    const CString property = m_ctrlProperty.GetControlValue();
    std::vector<AttributeEdit> edits;
    edits.push_back(
        {kPropertyAttribute, property.IsEmpty() ? std::nullopt : std::optional<CString>(property)});
    // With no source, the attributes that describe the binding go as well, so none is left behind
    // from an earlier one.
    if (source.IsEmpty()) {
        edits.push_back({kSourceAttribute, std::nullopt});
        edits.push_back({kReadOnlyAttribute, std::nullopt});
        edits.push_back({kDataTypeAttribute, std::nullopt});
        return edits;
    }
    edits.push_back({kSourceAttribute, source});
    if (SelectedKind() != kComponent)
        return edits;
    const auto found = m_components.find(source);
    // Without a description the type is unknown, so the list leaves the data type attribute alone.
    if (found == m_components.end())
        return edits;
    // No component property is treated as read-only.
    edits.push_back({kReadOnlyAttribute, std::nullopt});
    CString type;
    // For source Cart and property Total of type int, the edits are: property Total, source Cart,
    // read-only removed, data type int. When the type is not found, the old one is removed, as it
    // may belong to another property.
    if (found->second->GetPropertyType(property, type))
        edits.push_back({kDataTypeAttribute, type});
    else
        edits.push_back({kDataTypeAttribute, std::nullopt});
    return edits;
}

// Carries out the edits in list order. It does not ask the sheet for leave, so a caller has to get
// AboutToSave's consent first, as ApplyChanges does.
void CBindPropPage::WriteBinding() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    for (const AttributeEdit& edit : BindingEdits()) {
        if (edit.value)
            sheet->AddAttribute(edit.name, *edit.value);
        else
            sheet->RemoveAttribute(edit.name);
    }
}
