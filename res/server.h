#pragma once
// Control ids of the server-side page bases and check boxes.

#define IDC_SERVER_SCRIPTABLE 1124
#define IDC_SERVER_EVENT_MODEL 1124
#define IDC_SERVER_NAME 1031
