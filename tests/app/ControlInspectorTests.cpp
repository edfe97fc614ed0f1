// What the program reports of a control holding a password: bullets where a
// person sees them, in the text report and in JSON, never the password.

#include "app/ControlInspector.h"
#include "app/SheetReport.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Edit.h"
#include "tests/support/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace tagprops::app {
namespace {

using wndtest::CreateChild;

// Gives each test a visible popup dialog of the standard "#32770" class to hang child controls on.
// The base SetUp runs before the window is created and the base TearDown after it is destroyed, so
// the window lives entirely inside what ModelTest prepares.
class ControlInspectorTest : public wndtest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ASSERT_TRUE(
            m_dialog.CreateEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
    }
    void TearDown() override {
        m_dialog.DestroyWindow();
        ModelTest::TearDown();
    }
    CWnd m_dialog;
};

TEST_F(ControlInspectorTest, AMaskedPasswordIsReportedAsBullets) {
    const HWND dialog = m_dialog.m_hWnd;
    // The captions come from the statics: the one created just before a control names it in the
    // report, where "&Value:" appears as "Value", without ampersand and colon. The creation order
    // therefore matters.
    CreateChild("STATIC", "&Value:", WS_VISIBLE, dialog, -1);
    HWND combo = CreateChild("COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, dialog, 1105,
                             RECT{0, 0, 100, 80});
    CreateChild("STATIC", "&Secret:", WS_VISIBLE, dialog, -1);
    HWND edit = CreateChild("EDIT", "", WS_VISIBLE | WS_TABSTOP | ES_PASSWORD, dialog, 1106);
    CreateChild("STATIC", "&Name:", WS_VISIBLE, dialog, -1);
    HWND name = CreateChild("EDIT", "", WS_VISIBLE | WS_TABSTOP, dialog, 1107);
    // The combo has no password style of its own; its inner edit is masked through the password
    // character instead. The edit below uses ES_PASSWORD, so both ways of masking are covered. The
    // character set here is '*', yet the report shows bullets.
    static_cast<CComboBox*>(CWnd::FromHandle(combo))->GetEditCtrl()->SetPasswordChar('*');
    ::SetWindowText(combo, "tiger");
    ::SetWindowText(edit, "lion");
    ::SetWindowText(name, "pwVar");

    TabState tab;
    tab.caption = "Dialog";
    tab.created = true;
    tab.controls = DescribeControls(dialog);
    SheetState state;
    state.tabs = {tab};
    const std::string text = SheetReportText(state);
    const std::string json = DumpJson(SheetReportJson(state));

    for (const std::string* report : {&text, &json}) {
        EXPECT_EQ(report->find("tiger"), std::string::npos) << *report;
        EXPECT_EQ(report->find("lion"), std::string::npos) << *report;
        EXPECT_NE(report->find("pwVar"), std::string::npos) << "a text that is no password shows";
    }
    // One bullet stands for each character: "tiger" gives five here and "lion" gives four below.
    EXPECT_NE(text.find("\"Value\"                  \"\u2022\u2022\u2022\u2022\u2022\" (masked)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"Secret\"                 \"\u2022\u2022\u2022\u2022\" (masked)"),
              std::string::npos)
        << text;
    // Controls without a "masked" key count as unmasked, so the total of 2 is the combo and the
    // password edit. The Name edit must not add to it.
    const nlohmann::ordered_json controls = SheetReportJson(state)["tabs"][0]["controls"];
    int masked = 0;
    for (const auto& control : controls)
        masked += control.value("masked", false) ? 1 : 0;
    EXPECT_EQ(masked, 2);
}

} // namespace
} // namespace tagprops::app
