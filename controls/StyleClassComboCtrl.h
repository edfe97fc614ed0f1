#pragma once
// The Inline Styles page's bound control: the element's style class (CLASS) or inline style (STYLE), or
// neither. The list holds a blank entry, whose item data is the inline style text, and the class selectors
// of the document's style sheets, each with its rule's CSS text as item data. Writes go straight to the
// element, so the style editor's changes to the live element and the page's own writes meet in one place.

#include "controls/AttributeComboCtrl.h"
#include "host/design/StyleClasses.h"
#include "platform/com/CComPtr.h"
#include "platform/mshtml/IHTMLDocument2.h"

#include <list>
#include <unordered_set>
#include <vector>

struct IQXHtmlItem;

class CStyleClassComboCtrl : public CAttributeComboCtrl {
    DECLARE_DYNAMIC(CStyleClassComboCtrl)

public:
    enum Mode { kClassMode = 0, kInlineMode = 1, kNoneMode = 2 };

    CStyleClassComboCtrl();

    UINT GetAttributeNameID() override;
    UINT GetDefaultStringID() override;
    CString GetControlValue() override;
    void InitControl() override;
    void LoadFromTag(BOOL bUpdateControl) override;
    void SaveToTag() override;
    BOOL IsModified() override;

    int GetMode() const { return m_nMode; }
    void SetMode(int mode) { m_nMode = mode; }
    // The CSS text kept with an entry: item 0 the inline style, others their class rule.
    CString GetEntryText(int index) const;
    void SetInlineStyle(const char* text) { m_strInlineStyle = text; }

    // STYLE (bStyle) or CLASS of the element, written or removed directly.
    void Write(BOOL bStyle, const char* value);
    void Remove(BOOL bStyle);
    // Undoes what the style editor did to the live element since loading (the page's Cancel).
    void Revert();

    // The class list of a document's style sheets read through its interfaces (the design view's browser
    // document); the source view reads the same list from the design model (DesignModel::styleClasses).
    static std::vector<tp::design::StyleClass> StyleClassesOf(IHTMLDocument2* document);

private:
    [[nodiscard]] CString Read(BOOL bStyle);
    // The page tree's item of the element, in either view; null when there is none.
    [[nodiscard]] IQXHtmlItem* SourceItem();
    // asWritten: the texts are declarations as written, normalised when first shown (GetEntryText).
    void AddClasses(const std::vector<tp::design::StyleClass>& classes, bool asWritten = false);

    int m_nMode = kNoneMode;
    BOOL m_bHadStyle = FALSE;
    BOOL m_bHadClass = FALSE;
    CString m_strOriginalStyle; // as Read gives them
    CString m_strOriginalClass;
    CString m_strOriginalStyleSource; // as written in the page
    CString m_strOriginalClassSource;
    BOOL m_bSourceHadStyle = FALSE;
    BOOL m_bSourceHadClass = FALSE;
    CString m_strInlineStyle;   // item 0's data
    std::list<CString> m_rules; // the class entries' data (stable addresses)
    // Entries of m_rules still holding declarations as written.
    mutable std::unordered_set<const CString*> m_writtenRules;
};
