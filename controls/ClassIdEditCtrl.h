#pragma once
// CLASSID of an ActiveX OBJECT shown as the control's name: "Shockwave Flash
// Object" instead of "clsid:D27CDB6E-...". A name typed or chosen with the
// browse button (the installed-controls chooser) is turned back into
// "CLSID:" and the class id; a name of no installed control is refused.

#include "framework/AttributeCtrl.h"
#include "host/widgets/QXBrowseEdit.h"
#include "platform/mfc/Collections.h"

class CClassIdEditCtrl : public CQXBrowseEdit, public CAttributeCtrl {
    DECLARE_DYNAMIC(CClassIdEditCtrl)

public:
    CClassIdEditCtrl();

    CWnd* GetControlWnd() override { return this; }
    CString GetControlValue() override;
    void SetControlValue(const char* value) override;
    BOOL IsValueValid(UINT* pMsgId) override;
    BOOL Validate(CString& message) override;
    void LoadFromTag(BOOL bUpdateControl) override;
    BOOL IsModified() override;
    void OnBrowse() override;

    // The control name the field shows.
    CString GetDisplayedName() const;

private:
    // The class id (without braces) of an installed control's name; empty when none.
    CString ClassIdOfName(const CString& name);

    CMapStringToString m_mapFound;        // upper-cased name -> class id
    CMapStringToString m_mapNotInstalled; // upper-cased name -> ""
    CString m_strLoadedText;
};
