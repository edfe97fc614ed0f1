/*
 * Routes the first edit's change notifications to the page's counters.
 */
#include "tests/support/TestPage.h"

namespace sheettest {

BEGIN_MESSAGE_MAP(TestPage, CHTMLTagPropertyPage)
ON_EN_CHANGE(kFirstEdit, OnFirstChanged)
END_MESSAGE_MAP()

} // namespace sheettest
