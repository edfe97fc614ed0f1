#pragma once
// The check boxes that drive the sheet's server-side state: the one that makes
// an element server-scriptable (QXSERVERSCRIPTABLE), and the Body page's one
// that gives the page a server page object, or takes it away (QXSSEVTMODEL).

#include "controls/CheckCtrls.h"

// Checked (on a page with a server page object) writes QXSERVERSCRIPTABLE.
// Disabled on a page without one: the element's flag is then left as it is.
class CServerScriptableCheckCtrl : public CFlagCheckCtrl {
public:
    CServerScriptableCheckCtrl();

    BOOL GetFlagState() override;
    BOOL IsAttributeUsed() override;
    void LoadFromTag(BOOL bUpdateControl) override;
    BOOL IsModified() override;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    bool HasServerPage();
};

// QXSSEVTMODEL="TRUE" while the page has a server page object. Clicking acts
// on the sheet at once: checked creates the object, unchecked removes it (and
// a failed removal checks the box again).
class CEventModelCheckCtrl : public CValueCheckCtrl {
public:
    CEventModelCheckCtrl();

    CString GetValueForState(int nState) override;
    int GetDefaultState() override;
    void SetControlValue(const char* value) override;
    void LoadFromTag(BOOL bUpdateControl) override;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    bool HasServerPage();
};
