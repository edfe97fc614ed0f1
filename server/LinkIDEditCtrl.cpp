/*
 * Binds the inherited name field to the ID attribute through one resource identifier.
 */
#include "server/LinkIDEditCtrl.h"

#include "res/resource.h"

CLinkIDEditCtrl::CLinkIDEditCtrl() {
    m_nAttributeID = IDS_ATTR_ID;
}
