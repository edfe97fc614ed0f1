/*
 * Builds a chain of static tables, one per class, out of macros. DECLARE_MESSAGE_MAP declares two
 * accessors; BEGIN_MESSAGE_MAP opens their definitions and an entry array, the ON_ macros add
 * rows, and END_MESSAGE_MAP closes the array and links it to the base class. A row holds a match
 * key (message, code, id range) and a captureless lambda that unpacks wParam and lParam into a
 * member function's arguments. The lambda's bool says whether the message was handled, and a
 * result travels back through the LRESULT pointer. The pieces must follow in that order, since
 * BEGIN and END are not complete C++ alone.
 */
#pragma once
// Message maps: per-class tables that route messages, commands, notifications
// and reflected notifications to member functions, searched from the most
// derived class to CWnd. Handlers are named bare, as in ON_BN_CLICKED(IDC_X, OnClickX).

#include "platform/mfc/Messages.h"

// A declaration is enough for this header, but the macros cast to and call into CWnd, so its full
// definition must be visible where a map is expanded.
class CWnd;
class CDC;

namespace mfc {

// Answers whether the entry handled the message; *result receives its result.
using MessageHandler = bool (*)(CWnd* self, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// One row of a table. The id bounds are inclusive: a single-id macro stores the same id in both.
struct MessageMapEntry {
    UINT message = 0; // WM_COMMAND, WM_NOTIFY, WM_REFLECT_BASE + WM_COMMAND/WM_NOTIFY, or any message
    UINT code = 0;    // the notification code for command and notify entries
    UINT idFirst = 0;
    UINT idLast = 0;
    MessageHandler handler = nullptr; // nullptr ends a table
};

struct MessageMap {
    // Reached by a call, so a derived map doesn't depend on the base map's source file having been
    // initialised first.
    const MessageMap* (*base)() = nullptr;
    const MessageMapEntry* entries = nullptr;
};

// Upper bound in rows that ignore ids: the range 0 to kAnyId takes in every UINT value.
constexpr UINT kAnyId = 0xFFFFFFFFu;

// The WM_COMMAND / WM_NOTIFY code and id of a message for matching.
struct CommandKey {
    // A full UINT, because WM_NOTIFY codes are negative numbers stored unsigned; NM_CLICK is
    // 0xFFFFFFFE.
    UINT code;
    UINT id;
};

} // namespace mfc

// GetThisMessageMap is static so that a derived table can name its base's; GetMessageMap is
// virtual so that a search can start at the object's real class. The macro ends in a public
// section, so members declared after it are public unless the class says otherwise.
#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const ::mfc::MessageMap* GetThisMessageMap();                                                     \
    const ::mfc::MessageMap* GetMessageMap() const override;                                                 \
                                                                                                             \
public:

// The aliases ThisClass and TheBaseClass serve the row macros and END_MESSAGE_MAP, which take no
// class name. The function body stays open here, so without END_MESSAGE_MAP the rest of the source
// file doesn't compile.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const ::mfc::MessageMap* theClass::GetMessageMap() const {                                               \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const ::mfc::MessageMap* theClass::GetThisMessageMap() {                                                 \
        using ThisClass = theClass;                                                                          \
        using TheBaseClass = baseClass;                                                                      \
        static const ::mfc::MessageMapEntry entries[] = {

// The null handler row marks where a search stops, and keeps the array non-empty for a class
// without rows. Both the array and the map are static because the returned pointer has to outlive
// the call.
#define END_MESSAGE_MAP()                                                                                    \
    { 0, 0, 0, 0, nullptr }                                                                                  \
    }                                                                                                        \
    ;                                                                                                        \
    static const ::mfc::MessageMap map{&TheBaseClass::GetThisMessageMap, entries};                           \
    return &map;                                                                                             \
    }

// A downcast without a check: it holds because a table is reached through the object's own class
// or one derived from it. static_cast also needs CWnd to be a non-virtual base.
#define TP_MSG_THIS (static_cast<ThisClass*>(self))

// Commands and control notifications (WM_COMMAND) -----------------------------
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                                               \
    {WM_COMMAND, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(id),               \
     [](CWnd* self, UINT, WPARAM, LPARAM, LRESULT*) -> bool {                                                \
         TP_MSG_THIS->memberFxn();                                                                           \
         return true;                                                                                        \
     }},
// The handler learns which control spoke from the low word of wParam; the high word carries the
// code. ON_CONTROL_RANGE(BN_CLICKED, 100, 109, OnKey) with wParam 103 calls OnKey(103).
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                                                 \
    {WM_COMMAND, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(idLast),           \
     [](CWnd* self, UINT, WPARAM wParam, LPARAM, LRESULT*) -> bool {                                         \
         TP_MSG_THIS->memberFxn(static_cast<UINT>(LOWORD(wParam)));                                          \
         return true;                                                                                        \
     }},
// Code 0 is also BN_CLICKED, so ON_COMMAND(IDCANCEL, OnStop) makes the same row as ON_BN_CLICKED
// and matches the Cancel that the modal loop sends.
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_COMMAND_RANGE(id, idLast, memberFxn) ON_CONTROL_RANGE(0, id, idLast, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
// Button codes 5, 6 and 7 equal CBN_EDITCHANGE, CBN_EDITUPDATE and CBN_DROPDOWN. A row doesn't
// record the kind of control, so the id has to tell them apart.
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
// Makes the same row as ON_CBN_SELCHANGE for the same id, both codes being 1.
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)

// Common-control notifications (WM_NOTIFY): void memberFxn(NMHDR*, LRESULT*) --
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                                                \
    {WM_NOTIFY, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(id),                \
     [](CWnd* self, UINT, WPARAM, LPARAM lParam, LRESULT* result) -> bool {                                  \
         TP_MSG_THIS->memberFxn(reinterpret_cast<NMHDR*>(lParam), result);                                   \
         return true;                                                                                        \
     }},
// WM_NOTIFY carries the id alone in wParam, so it is passed whole here, where the command rows
// take LOWORD. A handler whose notification expects an answer must write it through result; the
// macro doesn't set it.
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                                                  \
    {WM_NOTIFY, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(idLast),            \
     [](CWnd* self, UINT, WPARAM wParam, LPARAM lParam, LRESULT* result) -> bool {                           \
         TP_MSG_THIS->memberFxn(static_cast<UINT>(wParam), reinterpret_cast<NMHDR*>(lParam), result);        \
         return true;                                                                                        \
     }},
// BOOL memberFxn(UINT id, NMHDR*, LRESULT*): handled when it answers TRUE.
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn)                                                             \
    {WM_NOTIFY, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(id),                \
     [](CWnd* self, UINT, WPARAM wParam, LPARAM lParam, LRESULT* result) -> bool {                           \
         return TP_MSG_THIS->memberFxn(static_cast<UINT>(wParam), reinterpret_cast<NMHDR*>(lParam),          \
                                       result) != FALSE;                                                     \
     }},

// Reflected notifications, handled by the control that sent them ------------
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                           \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(wNotifyCode), 0, ::mfc::kAnyId,                         \
     [](CWnd* self, UINT, WPARAM, LPARAM, LRESULT*) -> bool {                                                \
         TP_MSG_THIS->memberFxn();                                                                           \
         return true;                                                                                        \
     }},
// BOOL memberFxn(): the parent sees the notification too when it answers FALSE.
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                                        \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(wNotifyCode), 0, ::mfc::kAnyId,                         \
     [](CWnd* self, UINT, WPARAM, LPARAM, LRESULT*) -> bool { return TP_MSG_THIS->memberFxn() != FALSE; }},
// Answers true, so the control has the last word; a class that wants the parent told as well uses
// the _EX form. The row's message is 0xBC00 + 0x004E = 0xBC4E, which keeps it apart from a
// WM_NOTIFY that the control gets from its own children.
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                            \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(wNotifyCode), 0, ::mfc::kAnyId,                          \
     [](CWnd* self, UINT, WPARAM, LPARAM lParam, LRESULT* result) -> bool {                                  \
         TP_MSG_THIS->memberFxn(reinterpret_cast<NMHDR*>(lParam), result);                                   \
         return true;                                                                                        \
     }},
// FALSE from the member function leaves the notification unhandled here, even if it has already
// written to result.
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                                         \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(wNotifyCode), 0, ::mfc::kAnyId,                          \
     [](CWnd* self, UINT, WPARAM, LPARAM lParam, LRESULT* result) -> bool {                                  \
         return TP_MSG_THIS->memberFxn(reinterpret_cast<NMHDR*>(lParam), result) != FALSE;                   \
     }},

// Any message: LRESULT memberFxn(WPARAM, LPARAM) -----------------------------
#define ON_MESSAGE(message, memberFxn)                                                                       \
    {static_cast<UINT>(message), 0, 0, ::mfc::kAnyId,                                                        \
     [](CWnd* self, UINT, WPARAM wParam, LPARAM lParam, LRESULT* result) -> bool {                           \
         *result = TP_MSG_THIS->memberFxn(wParam, lParam);                                                   \
         return true;                                                                                        \
     }},

// Window messages with their MFC handler signatures --------------------------
#define TP_ON_WM(message, call)                                                                              \
    {message, 0, 0, ::mfc::kAnyId,                                                                           \
     [](CWnd* self, UINT, [[maybe_unused]] WPARAM wParam, [[maybe_unused]] LPARAM lParam,                    \
        [[maybe_unused]] LRESULT* result) -> bool {                                                          \
         call;                                                                                               \
         return true;                                                                                        \
     }},
// The call text uses wParam, lParam and result by name, so TP_ON_WM must keep those parameter
// names. Commas in it have to sit inside parentheses, or the preprocessor would split it into
// further arguments.
#define ON_WM_CREATE()                                                                                       \
    TP_ON_WM(WM_CREATE, *result = TP_MSG_THIS->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)))
// A void handler leaves *result as the caller set it.
#define ON_WM_DESTROY() TP_ON_WM(WM_DESTROY, TP_MSG_THIS->OnDestroy())
#define ON_WM_NCDESTROY() TP_ON_WM(WM_NCDESTROY, TP_MSG_THIS->OnNcDestroy())
#define ON_WM_CLOSE() TP_ON_WM(WM_CLOSE, TP_MSG_THIS->OnClose())
// lParam packs the width low and the height high: 0x01E00280 gives 640 by 480. The words stay
// unsigned, unlike the mouse coordinates below, since a size isn't negative.
#define ON_WM_SIZE()                                                                                         \
    TP_ON_WM(WM_SIZE, TP_MSG_THIS->OnSize(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)), \
                                          HIWORD(static_cast<DWORD_PTR>(lParam))))
// wParam is the handle of the window that loses the focus; for WM_KILLFOCUS it is the one that
// gains it.
#define ON_WM_SETFOCUS()                                                                                     \
    TP_ON_WM(WM_SETFOCUS, TP_MSG_THIS->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))))
#define ON_WM_KILLFOCUS()                                                                                    \
    TP_ON_WM(WM_KILLFOCUS, TP_MSG_THIS->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))))
#define ON_WM_ENABLE() TP_ON_WM(WM_ENABLE, TP_MSG_THIS->OnEnable(static_cast<BOOL>(wParam)))
#define ON_WM_SHOWWINDOW()                                                                                   \
    TP_ON_WM(WM_SHOWWINDOW, TP_MSG_THIS->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)))
// The low word is the repeat count, the high word the key flags. lParam 0x20000001 gives count 1
// and flags 0x2000, the KF_ALTDOWN bit.
#define ON_WM_KEYDOWN()                                                                                      \
    TP_ON_WM(WM_KEYDOWN,                                                                                     \
             TP_MSG_THIS->OnKeyDown(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)),       \
                                    HIWORD(static_cast<DWORD_PTR>(lParam))))
#define ON_WM_SYSKEYDOWN()                                                                                   \
    TP_ON_WM(WM_SYSKEYDOWN,                                                                                  \
             TP_MSG_THIS->OnSysKeyDown(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)),    \
                                       HIWORD(static_cast<DWORD_PTR>(lParam))))
// wParam is a character here, not a virtual key: the A key without Shift gives 0x61, but 0x41 in
// WM_KEYDOWN.
#define ON_WM_CHAR()                                                                                         \
    TP_ON_WM(WM_CHAR, TP_MSG_THIS->OnChar(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)), \
                                          HIWORD(static_cast<DWORD_PTR>(lParam))))
// The SHORT cast restores the sign of a coordinate. With the mouse captured, a point can lie left
// of or above the client area, and a word such as 0xFFFB then has to read as -5, not 65531.
#define ON_WM_LBUTTONDOWN()                                                                                  \
    TP_ON_WM(WM_LBUTTONDOWN,                                                                                 \
             TP_MSG_THIS->OnLButtonDown(static_cast<UINT>(wParam),                                           \
                                        CPoint(static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam))),   \
                                               static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lParam))))))
#define ON_WM_LBUTTONDBLCLK()                                                                                \
    TP_ON_WM(WM_LBUTTONDBLCLK, TP_MSG_THIS->OnLButtonDblClk(                                                 \
                                   static_cast<UINT>(wParam),                                                \
                                   CPoint(static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam))),        \
                                          static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lParam))))))
// The DLGC_ bits are the message's whole reply, so the handler's return value goes to *result.
#define ON_WM_GETDLGCODE()                                                                                   \
    TP_ON_WM(WM_GETDLGCODE, *result = static_cast<LRESULT>(TP_MSG_THIS->OnGetDlgCode()))
