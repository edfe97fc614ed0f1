// The colour combo: names and hexadecimal colours are one value, a colour the
// list does not know keeps an entry of its own, and "Custom..." asks the
// display's colour chooser, whose answer must be a colour.

#include "host/widgets/ColorCombo.h"
#include "platform/mfc/HeadlessDisplay.h"

#include <gtest/gtest.h>

namespace {

// The first two tests call static conversions that need no window, and the other two drive a live
// combo made by the fixture. The fixture creates a parent and a plain drop-down list with the id
// 100, then moves the list's window to the colour combo by subclassing. For the chooser, answers
// are queued on a headless display and the test sends the parent the selection message itself,
// because selecting an entry by code sends no notification.
TEST(NameFromHex, NamesTheSixteenColours) {
    // What is no known colour comes back as given, such as "#123456" or "bogus", while " #808080 "
    // matches despite its blanks and "ff0000" without its number sign.
    const std::pair<const char*, const char*> cases[] = {
        {"#FF0000", "Red"},     {"#ff0000", "Red"},    {"ff0000", "Red"},  {"#000080", "Navy"},
        {"#00FFFF", "Aqua"},    {" #808080 ", "Gray"}, {"red", "Red"},     {"FUCHSIA", "Fuchsia"},
        {"#123456", "#123456"}, {"#FF00", "#FF00"},    {"bogus", "bogus"}, {"", ""},
        {"#GG0000", "#GG0000"},
    };
    for (const auto& [value, name] : cases)
        EXPECT_STREQ(CColorCombo::NameFromHex(value), name) << value;
}

TEST(ParseColor, ReadsNamesAndHexadecimalOnly) {
    COLORREF color = 0;
    EXPECT_TRUE(CColorCombo::ParseColor("#00ff00", &color));
    EXPECT_EQ(color, RGB(0, 255, 0));
    EXPECT_TRUE(CColorCombo::ParseColor("Teal", &color));
    EXPECT_EQ(color, RGB(0, 0x80, 0x80));
    EXPECT_FALSE(CColorCombo::ParseColor("\"><script>", &color));
    EXPECT_FALSE(CColorCombo::ParseColor("#12345", &color));
    // A COLORREF keeps red in its lowest byte, so this value is 0x0FAB12 and the bytes have to be
    // turned round for the text.
    EXPECT_STREQ(CColorCombo::HexFromColor(RGB(0x12, 0xAB, 0x0F)), "#12AB0F");
}

class ColorComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, "#32770", "", WS_POPUP, RECT{0, 0, 200, 200}, nullptr, 0));
        CComboBox plain;
        ASSERT_TRUE(
            plain.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, RECT{0, 0, 100, 200}, &m_parent, 100));
        // Detach takes the handle away from the local object, which ends with this function, so
        // that m_combo can take over the same window.
        HWND hWnd = plain.Detach();
        ASSERT_TRUE(m_combo.SubclassWindow(hWnd));
        m_combo.SetDefaultEntry("(default)");
    }

    // Members are destroyed in reverse order, so the combo goes before the parent of its window.
    CWnd m_parent;
    CColorCombo m_combo;
};

TEST_F(ColorComboTest, ShowsNamesForHexadecimalAndKeepsTheUnknown) {
    EXPECT_EQ(m_combo.GetCount(), 18); // default, sixteen names, Custom...
    m_combo.SetCurrentString("#ff0000");
    EXPECT_STREQ(m_combo.GetCurrentString(), "Red");
    // The empty value reads back as empty, not as the text "(default)".
    m_combo.SetCurrentString("");
    EXPECT_STREQ(m_combo.GetCurrentString(), "");
    m_combo.SetCurrentString("#abcdef");
    EXPECT_STREQ(m_combo.GetCurrentString(), "#abcdef");
    m_combo.SetCurrentString("not a colour");
    EXPECT_STREQ(m_combo.GetCurrentString(), "not a colour");
    // Custom colours go before "Custom...", which stays last.
    CString last;
    m_combo.GetLBText(m_combo.GetCount() - 1, last);
    EXPECT_STREQ(last, "Custom...");
}

TEST_F(ColorComboTest, CustomAsksTheChooserAndRefusesWhatIsNoColour) {
    mfc::HeadlessDisplay display;
    mfc::DisplayScope scope(display);
    m_combo.SetCurrentString("Blue");
    // The entry is looked up by its text because its index moves when custom colours are inserted
    // before it.
    auto chooseCustom = [&] {
        m_combo.SetCurSel(m_combo.FindStringExact(-1, "Custom..."));
        m_parent.SendMessage(WM_COMMAND, MAKEWPARAM(100, CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(m_combo.GetSafeHwnd()));
    };
    display.QueuePick(std::string("#102030"));
    chooseCustom();
    EXPECT_STREQ(m_combo.GetCurrentString(), "#102030");
    ASSERT_EQ(display.Choosers().size(), 1u);
    EXPECT_EQ(display.Choosers()[0].request.kind, "color");
    // The chooser opens on the current colour, so "Blue" arrives as hexadecimal.
    EXPECT_EQ(display.Choosers()[0].request.parameters.at("initial"), "#0000FF");

    display.QueuePick(std::string("#00ff00"));
    chooseCustom();
    EXPECT_STREQ(m_combo.GetCurrentString(), "Lime");

    // After a refused answer the earlier colour is current again, not the "Custom..." entry that
    // the lambda selected.
    display.QueuePick(std::string("\"><b>"));
    chooseCustom();
    EXPECT_STREQ(m_combo.GetCurrentString(), "Lime");

    display.QueuePick(std::nullopt);
    chooseCustom();
    EXPECT_STREQ(m_combo.GetCurrentString(), "Lime");
}

} // namespace
