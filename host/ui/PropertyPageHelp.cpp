/*
 * Passes the page's activation on to the base page unchanged.
 */
#include "host/ui/PropertyPageHelp.h"

IMPLEMENT_DYNAMIC(CPropertyPageHelp, CPropertyPage)

BOOL CPropertyPageHelp::OnSetActive() {
    return CPropertyPage::OnSetActive();
}
