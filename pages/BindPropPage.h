#pragma once
// The Bind page: binds a form control of a server-side page to a source of
// its value (a page parameter, a page or session variable, or a property of
// a component variable) through QXBINDCOMPONENT, QXBINDATTRIBUTE and, for a
// component property, QXBINDDATATYPE. The page loads, compares and writes
// its two combos itself: the source decides what the property list offers.

#include "controls/AttributeComboCtrl.h"
#include "controls/SwitchStyleComboCtrl.h"
#include "framework/HTMLTagPropertyPage.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CQXKovrinComponentGridData;

class CBindPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CBindPropPage)

public:
    // What an entry of the source list stands for (its item data).
    enum SourceKind { kNone = 0, kParameter = 1, kPageVariable = 2, kComponent = 3, kSessionVariable = 4 };

    CBindPropPage();
    ~CBindPropPage() override;

    GUID GetPageHelpGUID() override;
    void RegisterControls() override {}
    BOOL IsPageModified() override;
    BOOL ApplyChanges(BOOL bApply) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Reads the binding the page starts from into the two baselines.
    virtual void LoadBindingBaseline();
    // Writes the binding the two combos show.
    virtual void WriteBinding();

    // One attribute edit of a binding: the value to set, or none to remove
    // the attribute.
    struct AttributeEdit {
        const char* name;
        std::optional<CString> value;
    };
    // The edits that give an element the binding the combos show, in the order
    // they are made; an attribute that is not listed stays as it is.
    std::vector<AttributeEdit> BindingEdits();

    CSwitchStyleComboCtrl m_ctrlProperty;
    CAttributeComboCtrl m_ctrlSource;
    CString m_strSourceBaseline;
    CString m_strPropertyBaseline;

private:
    void OnSourceChanged();
    void OnSourceDropDown();
    void LoadServerLists();
    void FillProperties();
    void AddSource(const CString& text, SourceKind kind);
    int SelectedKind();

    std::map<CString, std::unique_ptr<CQXKovrinComponentGridData>> m_components;
    std::set<CString> m_parameters;
    std::set<CString> m_pageVariables;
    std::set<CString> m_sessionVariables;
    CString m_strParameterEntry;
    CString m_strPageVariableEntry;
    CString m_strNoneEntry;
    CString m_strSessionVariableEntry;
    BOOL m_bListsLoaded = FALSE;

    DECLARE_MESSAGE_MAP()
};
