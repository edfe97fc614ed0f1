/*
 * Makes the two server classes creatable by class id by registering a factory for each.
 */
#include "host/server/CQXLinkArgList.h"
#include "host/server/CQXServerPage.h"
#include "platform/com/ClassRegistry.h"

namespace tp::server {

void RegisterServerClasses() {
    // The initializer of a static local runs once, on the first call, so repeated calls register
    // nothing again.
    static const bool registered = [] {
        com::RegisterClassFactory(CLSID_QXServerPage, com::FactoryOf<CQXServerPage>(), CLSCTX_ALL);
        com::RegisterClassFactory(CLSID_QXLinkArgList, com::FactoryOf<CQXLinkArgList>(), CLSCTX_ALL);
        return true;
    }();
    (void)registered;
}

} // namespace tp::server
