#pragma once
// Colour attributes over the editor's colour combo, and font faces over the
// faces installed on the machine.

#include "controls/AttributeComboCtrl.h"
#include "framework/AttributeCtrl.h"
#include "host/widgets/ColorCombo.h"

// A colour given by name and the same colour given in hexadecimal are the same
// value: changing one into the other is no change.
class CAttributeColorCtrl : public CColorCombo, public CAttributeCtrl {
    DECLARE_DYNAMIC(CAttributeColorCtrl)

public:
    explicit CAttributeColorCtrl(UINT nAttributeID);

    CWnd* GetControlWnd() override { return this; }
    void InitControl() override;
    CString GetControlValue() override;
    void SetControlValue(const char* value) override;
    BOOL IsValueValid(UINT* pMsgId) override;
    BOOL IsModified() override;
    CString GetDefaultValue() override;
};

class CFontFaceCtrl : public CAttributeComboCtrl {
public:
    explicit CFontFaceCtrl(UINT nAttributeID);

    UINT GetDefaultStringID() override;
    void InitControl() override;
};
