#pragma once
// The Area page: one hot spot of a client-side image map, its link and the
// coordinates that must fit its shape.

#include "controls/CheckCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CAreaPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CAreaPropPage)

public:
    CAreaPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CTargetComboCtrl m_ctrlTarget;
    CAreaShapeComboCtrl m_ctrlShape;
    CFlagCheckCtrl m_ctrlNoHref;
    CIDEditCtrl m_ctrlID;
    CHrefEditCtrl m_ctrlHref;
    CCoordsEditCtrl m_ctrlCoords;
    CAltEditCtrl m_ctrlAlt;
};
