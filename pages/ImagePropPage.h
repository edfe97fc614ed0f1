/*
 * Declares a page that keeps the image's six controls as members and exposes them to the base page
 * through its overrides.
 */
#pragma once
// The Image page: the image's source, its alternative text and its image maps.

#include "controls/CheckCtrls.h"
#include "controls/DocumentComboCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CImagePropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CImagePropPage)

public:
    CImagePropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMapNameComboCtrl m_ctrlUseMap;
    // Two controls of one class; the attribute ids given in the constructor tell them apart.
    CURLEditCtrl m_ctrlSrc;
    CURLEditCtrl m_ctrlLowSrc;
    CFlagCheckCtrl m_ctrlIsMap;
    CIDEditCtrl m_ctrlID;
    CAltEditCtrl m_ctrlAlt;
};
