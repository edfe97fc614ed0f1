#pragma once
// The base of every page of the sheet: registers the page's bound controls,
// loads them when the dialog is created, keeps Apply in step with them, moves
// the focus past fields that cannot take it, and on OK or Apply validates and
// writes the changed controls, bracketed by the sheet's AboutToSave and Saved.

#include "framework/Forward.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "host/ui/PropertyPageHelp.h"
#include "platform/mfc/Collections.h"

struct IQXHtmlItem;

class CHTMLTagPropertyPage : public CPropertyPageHelp {
    DECLARE_DYNAMIC(CHTMLTagPropertyPage)

public:
    CHTMLTagPropertyPage(UINT nIDTemplate, UINT nIDCaption);
    ~CHTMLTagPropertyPage() override;

    // GetPageHelpGUID stays pure (declared by CPropertyPageHelp).
    virtual void RegisterControls() = 0;
    virtual BOOL IsPageModified();
    virtual void UpdateModifiedState();
    // The page's name in the sheet's title and as the item's type name: its
    // caption string, else the tag name.
    virtual CString GetPageCaption();
    // What its tab shows: its caption string, else its template's title (the
    // generic page shows the tag name).
    virtual CString GetTabCaption();
    virtual UINT GetCaptionID();
    virtual void OnIdleUpdate();
    virtual BOOL IsNewlyServerScriptable();
    virtual void SetServerScriptable(BOOL bServerScriptable);
    virtual BOOL GetServerScriptable();
    virtual BOOL IsValidControlName(const CString& name, UINT* pMsgId);
    virtual UINT GetDefaultNameID();
    virtual void SetDefaultControlName();
    virtual CString GetDestination();
    virtual BOOL ApplyChanges(BOOL bApply);
    // After the OK or Apply pass that this page wrote in has succeeded: an
    // Apply reloads the controls from the element, and the sheet hears of
    // the write.
    void FinishWrite(BOOL bApply);
    // Asked of the sheet's first page, once its window exists, while the sheet
    // enables a Bind page: whether the element, as the page shows it now, can
    // be bound. The Input page says no while its TYPE list shows "hidden"
    // (ignoring case); every other page says yes.
    virtual BOOL CanBeBound();

    void AddControl(CAttributeCtrl* pControl);
    IHTMLTagPropertySheet* GetSheet();
    void SetSheet(IHTMLTagPropertySheet* pSheet) { m_pSheet = pSheet; }
    IQXHtmlItem* GetIQXHtmlItem();
    void SetPageCaption(const char* caption);

    // The registered controls in registration order (non-owning). A page
    // registers them when first asked, so that a page never opened still
    // tells which attributes its controls edit.
    CPtrList* GetControls();
    // The first registered control bound to that attribute other than except; nullptr when none.
    CAttributeCtrl* FindControl(UINT nAttributeID, const CAttributeCtrl* except = nullptr);
    // TRUE while the page fills its controls from the element: handlers of
    // change notifications ignore what the loading itself causes.
    BOOL IsLoading() const { return m_nLoading > 0; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;

    // Loads every registered control; bUpdateControl is passed to each control.
    void LoadControls(BOOL bUpdateControl, BOOL bInit);

    std::unique_ptr<CPtrList> m_pControls;
    bool m_bControlsRegistered = false;
    CString m_strCaption;
    IHTMLTagPropertySheet* m_pSheet = nullptr;

private:
    int m_nLoading = 0;
};
