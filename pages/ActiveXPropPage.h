#pragma once
// The ActiveX page: the control an OBJECT hosts (by name), its code base and
// its layout. Opened from the page view on a live control that has property
// pages of its own, "Control Properties..." shows them.

#include "controls/ClassIdEditCtrl.h"
#include "controls/NumberEditCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "controls/UnitEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"
#include "platform/com/CComPtr.h"
#include "platform/mfc/Button.h"

struct IHTMLObjectElement;
struct ISpecifyPropertyPages;

class CActiveXPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CActiveXPropPage)

public:
    CActiveXPropPage();
    ~CActiveXPropPage() override;

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnControlProperties();
    DECLARE_MESSAGE_MAP()

private:
    CComPtr<IHTMLObjectElement> m_pObjectElement;
    CComPtr<ISpecifyPropertyPages> m_pPropertyPages;

    CButton m_btnControlProperties;
    CHSpaceEditCtrl m_ctrlHSpace;
    CWidthEditCtrl m_ctrlWidth;
    CNameEditCtrl m_ctrlName;
    CVSpaceEditCtrl m_ctrlVSpace;
    CHeightEditCtrl m_ctrlHeight;
    CClassIdEditCtrl m_ctrlClassId;
    CURLEditCtrl m_ctrlCodeBase;
    CAlignComboCtrl m_ctrlAlign;
};
