#pragma once
// A page of the tests' own, with bound controls whose rules each test sets:
// two edits and a flag check box, on a template built in code.

#include "framework/AttributeCtrl.h"
#include "framework/HTMLTagPropertyPage.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/ResourceModule.h"

#include <string>

namespace sheettest {

inline constexpr int kFirstEdit = 1001;
inline constexpr int kSecondEdit = 1002;
inline constexpr int kFlagBox = 1003;

// An edit bound to a named attribute, with the rules of the contract to vary.
class TestEdit : public CEdit, public CAttributeCtrl {
public:
    TestEdit() : CAttributeCtrl(static_cast<UINT>(-1)) {}

    std::string name = "WIDTH";
    bool caseSensitive = false;
    UINT refusal = 0; // a message id makes every value invalid

    CString GetAttributeName() override { return CString(name); }
    CWnd* GetControlWnd() override { return this; }
    BOOL IsValueValid(UINT* pMsgId) override {
        if (refusal == 0)
            return TRUE;
        *pMsgId = refusal;
        return FALSE;
    }
    BOOL IsCaseSensitive() override { return caseSensitive; }
    void SetDefault(const char* value) { m_strDefaultValue = value; }
};

// A check box for an attribute without value.
class TestFlag : public CButton, public CAttributeCtrl {
public:
    TestFlag() : CAttributeCtrl(static_cast<UINT>(-1)) {}

    std::string name = "NOWRAP";

    CString GetAttributeName() override { return CString(name); }
    CWnd* GetControlWnd() override { return this; }
    BOOL HasValue() override { return FALSE; }
    void SetFlagState(BOOL present) override { SetCheck(present ? BST_CHECKED : BST_UNCHECKED); }
    BOOL GetFlagState() override { return GetCheck() == BST_CHECKED; }
    BOOL IsValueValid(UINT*) override { return TRUE; }
};

class TestPage : public CHTMLTagPropertyPage {
public:
    // firstDisabled: the first tab stop starts disabled (a focus test).
    explicit TestPage(bool firstDisabled = false) : CHTMLTagPropertyPage(0, 0) {
        m_template.id = 0;
        m_template.caption = "Test";
        m_template.style = WS_CHILD | WS_CAPTION;
        m_template.cx = 200;
        m_template.cy = 120;
        auto item = [](int id, const char* cls, const char* text, DWORD style, int y) {
            mfc::DialogItemTemplate t;
            t.id = id;
            t.windowClass = cls;
            t.text = text;
            t.style = WS_CHILD | WS_VISIBLE | style;
            t.x = 60;
            t.y = y;
            t.cx = 100;
            t.cy = 12;
            return t;
        };
        m_template.items.push_back(item(-1, "STATIC", "&First:", 0, 5));
        m_template.items.push_back(
            item(kFirstEdit, "EDIT", "", WS_TABSTOP | WS_BORDER | (firstDisabled ? WS_DISABLED : 0), 5));
        m_template.items.push_back(item(-1, "STATIC", "&Second:", 0, 25));
        m_template.items.push_back(item(kSecondEdit, "EDIT", "", WS_TABSTOP | WS_BORDER, 25));
        m_template.items.push_back(item(kFlagBox, "BUTTON", "&Flag", WS_TABSTOP | BS_AUTOCHECKBOX, 45));
        SetTemplate(&m_template);
        second.name = "HEIGHT";
    }

    GUID GetPageHelpGUID() override { return GUID_NULL; }
    void RegisterControls() override {
        AddControl(&first);
        AddControl(&second);
        AddControl(&flag);
    }

    TestEdit first;
    TestEdit second;
    TestFlag flag;
    // Change notifications of the first edit, while the page loaded and after.
    int changesWhileLoading = 0;
    int changes = 0;

protected:
    void OnFirstChanged() {
        if (IsLoading())
            ++changesWhileLoading;
        else
            ++changes;
    }
    void DoDataExchange(CDataExchange* pDX) override {
        CHTMLTagPropertyPage::DoDataExchange(pDX);
        DDX_Control(pDX, kFirstEdit, first);
        DDX_Control(pDX, kSecondEdit, second);
        DDX_Control(pDX, kFlagBox, flag);
    }

private:
    mfc::DialogTemplate m_template;

    DECLARE_MESSAGE_MAP()
};

} // namespace sheettest
