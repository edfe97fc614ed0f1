#pragma once
// The Applet page: class, code base, archive, name and layout of an APPLET.
// Picking a new class with the browse button moves the Code Base to the
// class's folder and clears the Archive, which belonged to the old class.

#include "controls/CheckCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "controls/UnitEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CAppletPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CAppletPropPage)

public:
    CAppletPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    LRESULT OnURLBrowsed(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CString m_strLastCode;

    CAltEditCtrl m_ctrlAlt;
    CWidthEditCtrl m_ctrlWidth;
    CVSpaceEditCtrl m_ctrlVSpace;
    CNameEditCtrl m_ctrlName;
    CFlagCheckCtrl m_ctrlMaySpace;
    CHSpaceEditCtrl m_ctrlHSpace;
    CHeightEditCtrl m_ctrlHeight;
    CURLEditCtrl m_ctrlCode;
    CAttributeEditCtrl m_ctrlCodeBase;
    CURLEditCtrl m_ctrlArchive;
    CAlignComboCtrl m_ctrlAlign;
};
