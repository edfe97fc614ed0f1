#pragma once
// The editor's controls and choosers, for headers that only pass pointers.

class CSpinEdit;
class CQXBrowseEdit;
class CColorCombo;
class CURLPickerDlg;
