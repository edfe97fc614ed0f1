#pragma once
// A combo whose edit part can be made read-only and editable again; its edit
// part is painted in the window colour while enabled and in the button-face
// colour while disabled.

#include "controls/AttributeComboCtrl.h"

class CSwitchStyleComboCtrl : public CAttributeComboCtrl {
public:
    CSwitchStyleComboCtrl(UINT nAttributeID, BOOL bAddMissing);

    void SetReadOnlyStyle();
    void SetEditableStyle();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void SetEditReadOnly(BOOL bReadOnly);
    LRESULT EditBrush();
};
