/*
 * Lets headers name these types in pointers, references and function signatures without their
 * definitions; code that creates an object or calls a member must include the full definition
 * first.
 */
#pragma once
// Forward declarations of the window model's classes.

struct HWND__;
using HWND = HWND__*;

class CWnd;
class CEdit;
class CStatic;
class CButton;
class CComboBox;
class CListBox;
class CListCtrl;
class CTabCtrl;
class CDialog;
class CDataExchange;
class CPropertyPage;
class CPropertySheet;
class CDC;
class CFont;
class CRect;
class CPoint;
class CSize;

namespace mfc {
class Display;
class HeadlessDisplay;
class WindowObserver;
class ActionSource;
class IGridAutomation;
struct Action;
struct ControlRef;
struct InputResult;
struct MessageBoxRequest;
struct ChooserRequest;
struct ChooserAnswer;
struct FontSpec;
} // namespace mfc
