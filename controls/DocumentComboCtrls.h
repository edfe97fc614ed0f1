#pragma once
// Combos bound to the document rather than to one attribute: its charset, its
// server language, and the names of its client-side maps (USEMAP).

#include "controls/AttributeComboCtrl.h"

class CCharsetComboCtrl : public CAttributeComboCtrl {
public:
    CCharsetComboCtrl();

    CString GetAttributeName() override;
    void InitControl() override;
    CString GetTagValue() override;
    void SaveToTag() override;
};

class CServerLanguageComboCtrl : public CAttributeComboCtrl {
public:
    CServerLanguageComboCtrl();

    CString GetAttributeName() override;
    void InitControl() override;
    CString GetTagValue() override;
    void SaveToTag() override;
};

// USEMAP: "#" and the NAME of every MAP of the current page; free text allowed.
class CMapNameComboCtrl : public CAttributeComboCtrl {
public:
    CMapNameComboCtrl();
    void InitControl() override;
};
