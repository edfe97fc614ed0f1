#pragma once
// Ids of the page framework's own templates (res/framework.rc): the generic ID
// page that elements without a page of their own get, and the Advanced page.

#define IDD_ID_PROP_PAGE 3226
#define IDC_IDPAGE_ID_LABEL 1019
#define IDC_IDPAGE_ID 1020

#define IDD_ADVANCED_PROP_PAGE 108
#define IDC_ADVANCED_GRID 1004

// Messages of the page framework.
#define IDS_FRAMEWORK_ATTRIBUTE_TWICE 9100
