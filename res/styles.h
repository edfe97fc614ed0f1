#pragma once
// Ids of the inline-styles templates (res/styles.rc): the Inline Styles page and the style editor.

#define IDD_STYLES_INLINE_PROP_PAGE 6140
#define IDD_STYLES_EDITOR 6141

#define IDC_STYLES_CLASS 6142
#define IDC_STYLES_INLINE 6143
#define IDC_STYLES_NONE 6144
#define IDC_STYLES_CLASS_COMBO 6145
#define IDC_STYLES_EDIT 6146
#define IDC_STYLES_PREVIEW 6147
