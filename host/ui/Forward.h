#pragma once
// The dialog and grid library's classes, for headers that only pass pointers.

class CPropertySheetHelp;
class CPropertyPageHelp;
class CTabCtrlEx;
class CSimpleGrid;
class CGridEditCtrl;
class CGridComboboxCtrl;
class CGridBrowseEdit;
class CQXDOResources;
class CQXDialog;
