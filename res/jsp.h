#pragma once
// Ids of the JSP pages' templates (res/jsp.rc).

#define IDD_JSP_PROP_PAGE 3228
#define IDC_JSP_SELF_CLOSE 1149
#define IDC_JSP_ATTRIBUTES_GRID 1170
