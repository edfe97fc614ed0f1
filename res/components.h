#pragma once
// Ids of the component-binding templates (res/components.rc): the Bind page.

#define IDD_COMPONENTS_BIND_PAGE 157

#define IDC_COMPONENTS_BIND_SOURCE 1133
#define IDC_COMPONENTS_BIND_PROPERTY 1134
