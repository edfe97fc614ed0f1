#pragma once
// The base of every page of a help-enabled sheet: a property page that names
// its help topic by a fixed GUID.

#include "platform/com/Guid.h"
#include "platform/mfc/PropertyPage.h"

class CPropertyPageHelp : public CPropertyPage {
    DECLARE_DYNAMIC(CPropertyPageHelp)

public:
    CPropertyPageHelp(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage(nIDTemplate, nIDCaption) {}

    // The page's help topic.
    virtual GUID GetPageHelpGUID() = 0;

    BOOL OnSetActive() override;
};
