/*
 * Gives the base class its attribute, default entry and empty list of further choices.
 */
#include "server/LinkRelComboCtrl.h"

#include "res/resource.h"

CLinkRelComboCtrl::CLinkRelComboCtrl() : CValueListComboCtrl(IDS_ATTR_REL, IDS_VAL_SAME, {}) {}
