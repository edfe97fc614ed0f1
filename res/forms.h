#pragma once
// Ids of the form pages' templates (res/forms.rc): the Form page, the pages of
// the form controls (INPUT of every type, TEXTAREA, BUTTON, SELECT, the static
// text placeholder) and the Options and Option pages of a selection list. The
// server-scriptable box and the name field keep the ids of their page base
// (res/server.h); the other item ids are shared where pages bind the same
// attribute.

#define IDD_FORMS_FORM_PAGE 124
#define IDD_FORMS_INPUT_PAGE 125
#define IDD_FORMS_SELECT_PAGE 126
#define IDD_FORMS_TEXTAREA_PAGE 127
#define IDD_FORMS_BUTTON_PAGE 141
#define IDD_FORMS_RADIO_PAGE 142
#define IDD_FORMS_CHECKBOX_PAGE 143
#define IDD_FORMS_TEXT_PAGE 144
#define IDD_FORMS_IEBUTTON_PAGE 146
#define IDD_FORMS_STATICTEXT_PAGE 3224
#define IDD_FORMS_IMAGEBUTTON_PAGE 3227
#define IDD_FORMS_OPTIONS_PAGE 3250
#define IDD_FORMS_OPTION_PAGE 3251

#define IDC_FORMS_VALUE 1040
#define IDC_FORMS_ID 1041
#define IDC_FORMS_SIZE 1042
#define IDC_FORMS_MAXLENGTH 1043
#define IDC_FORMS_TYPE 1044
#define IDC_FORMS_SRC 1045
#define IDC_FORMS_ALIGN 1046
#define IDC_FORMS_CHECKED 1047
#define IDC_FORMS_PASSWORD 1048
#define IDC_FORMS_HIDDEN 1049
#define IDC_FORMS_ROWS 1050
#define IDC_FORMS_COLS 1051
#define IDC_FORMS_WRAP 1052
#define IDC_FORMS_LABEL 1053
#define IDC_FORMS_DISABLED 1054
#define IDC_FORMS_MULTIPLE 1055
#define IDC_FORMS_QXTEXT 1056
#define IDC_FORMS_CLASSID 1057
#define IDC_FORMS_TARGET 1058
#define IDC_FORMS_FORM_NAME 1059
#define IDC_FORMS_METHOD 1060
#define IDC_FORMS_ENCTYPE 1061
#define IDC_FORMS_ACTION 1062
#define IDC_FORMS_OPTIONS_GRID 1063
#define IDC_FORMS_SELECTED 1064
#define IDC_FORMS_TEXT 1065
