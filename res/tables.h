#pragma once
// Ids of the table pages' templates (res/tables.rc): the Table, Row, Cell and
// Colors pages. Item ids are shared where the pages bind the same attribute.

#define IDD_TABLE_PROP_PAGE        107
#define IDD_TR_PROP_PAGE           110
#define IDD_TD_PROP_PAGE           111
#define IDD_TD_COLOR_PROP_PAGE     138

#define IDC_TABLES_WIDTH           1000
#define IDC_TABLES_HEIGHT          1001
#define IDC_TABLES_VALIGN          1006
#define IDC_TABLES_ALIGN           1005
#define IDC_TABLES_BORDER          1007
#define IDC_TABLES_CELLPADDING     1009
#define IDC_TABLES_CELLSPACING     1011
#define IDC_TABLES_BACKGROUND      1013
#define IDC_TABLES_BGCOLOR         1014
#define IDC_TABLES_FRAME           1015
#define IDC_TABLES_RULES           1016
#define IDC_TABLES_BORDERCOLOR     1017
#define IDC_TABLES_BORDERCOLORLIGHT 1018
#define IDC_TABLES_BORDERCOLORDARK 1019
#define IDC_TABLES_ID              1020
#define IDC_TABLES_CELL_ALIGN      1026
#define IDC_TABLES_ROWSPAN         1027
#define IDC_TABLES_COLSPAN         1028
#define IDC_TABLES_NOWRAP          1029
#define IDC_TABLES_HEADER_CELL     1030
