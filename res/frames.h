#pragma once
// Ids of the frame pages' templates (res/frames.rc): the Frameset page, the
// Frame page of a frame inside a frameset and the Frame page of a floating
// frame (IFRAME). The two Frame templates share their item ids.

#define IDD_FRAMESET_PROP_PAGE 134
#define IDD_FRAME_PROP_PAGE 135
#define IDD_FLOATING_FRAME_PROP_PAGE 136

#define IDC_FRAMES_WIDTH 1000
#define IDC_FRAMES_HEIGHT 1001
#define IDC_FRAMES_ALIGN 1005
#define IDC_FRAMES_BORDER 1007
#define IDC_FRAMES_BORDERCOLOR 1017
#define IDC_FRAMES_NAME 1031
#define IDC_FRAMES_SRC 1045
#define IDC_FRAMES_FRAMEBORDER 1082
#define IDC_FRAMES_FRAMESPACING 1083
#define IDC_FRAMES_NORESIZE 1085
#define IDC_FRAMES_SCROLLING 1086
#define IDC_FRAMES_MARGINWIDTH 1089
#define IDC_FRAMES_MARGINHEIGHT 1090
