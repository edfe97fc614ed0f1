#pragma once
// The Body page of the source view: the body's colours, margins, background and
// the page's server language.

#include "pages/BodySettingsPropPage.h"

class CBodyPropPage : public CBodySettingsPropPage {
    DECLARE_DYNAMIC(CBodyPropPage)

public:
    CBodyPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;
};
