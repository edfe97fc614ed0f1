#pragma once
// The Bind page of a radio button. The buttons of a group (the radio buttons
// of the page with the same NAME) are one control of the server-side page, so
// they share one binding: the page starts from the group's binding and writes
// the binding on every button of the group, not only on the one edited.

#include "pages/BindPropPage.h"

class CBindRadioButtonPropPage : public CBindPropPage {
    DECLARE_DYNAMIC(CBindRadioButtonPropPage)

public:
    CBindRadioButtonPropPage();

protected:
    // The group is the sheet's current control name. Over the server-scriptable
    // elements of the current page in document order, each radio button of the
    // group (NAME compared exactly, TYPE ignoring case) gives its
    // QXBINDCOMPONENT; the first one that has a non-empty value gives
    // QXBINDATTRIBUTE too and ends the walk. Without a group name the edited
    // element's own binding is read.
    void LoadBindingBaseline() override;
    // Writes the binding on every radio button of the edited button's group:
    // the browser elements of the design view's document, or, in the source
    // view, the items of the page tree the edited item belongs to; then on the
    // edited element through the sheet. The group is the edited element's
    // NAME as it stands when the binding is written (a rename on the same OK
    // has been written before), else the name the page started from. A failing
    // write raises, so that the sheet's pass leaves the page as it was.
    void WriteBinding() override;

private:
    CString m_strGroupName;
};
