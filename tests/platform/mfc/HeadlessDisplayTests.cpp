// The headless display: deterministic text measurement through DrawText with
// DT_CALCRECT, system metrics, labels as scripts name controls, choosers and
// help answered and recorded.

#include "tests/support/WindowTestSupport.h"
#include "platform/mfc/Gdi.h"
#include "platform/mfc/UserInput.h"

using namespace wndtest;

namespace {

// The last two fields are the expected size in pixels: 6 for each character of the widest line and
// 13 for each line.
struct MeasureCase {
    const char* text;
    UINT format;
    int width; // the rectangle's width before measuring (for DT_WORDBREAK)
    int cx;
    int cy;
};

class MeasureTest : public ModelTest, public ::testing::WithParamInterface<MeasureCase> {};

TEST_P(MeasureTest, DrawTextCalcRect) {
    const MeasureCase& c = GetParam();
    mfc::HeadlessDisplay display;
    mfc::DisplayScope scope(display);
    CDC dc;
    // The origin is not zero, so the test also shows that measuring moves just the right and
    // bottom edges.
    CRect r(10, 20, 10 + c.width, 20);
    // DT_CALCRECT makes DrawText resize the rectangle without drawing; the return value is the
    // text height.
    const int height = dc.DrawText(CString(c.text), &r, c.format | DT_CALCRECT);
    EXPECT_EQ(r, CRect(10, 20, 10 + c.cx, 20 + c.cy)) << c.text;
    EXPECT_EQ(height, c.cy);
}

// Some traces: "&Width" is 5 * 6 = 30 with the prefix hidden and 6 * 6 = 36 with DT_NOPREFIX.
// "one\nthree" takes its width from "three", 5 * 6 = 30, and two lines give 26. The accented word
// is five bytes but four characters, so 24. "aa bb" fills the 30 pixels exactly and "cc" goes to a
// second line. An empty text is still one line high.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureTest,
    ::testing::Values(
        MeasureCase{"pixels", DT_SINGLELINE, 0, 36, 13}, MeasureCase{"% of window", DT_SINGLELINE, 0, 66, 13},
        MeasureCase{"&Width", DT_SINGLELINE, 0, 30, 13},                                   // prefix hidden
        MeasureCase{"&Width", DT_NOPREFIX, 0, 36, 13}, MeasureCase{"a&&b", 0, 0, 18, 13},  // && is one &
        MeasureCase{"one\nthree", 0, 0, 30, 26}, MeasureCase{"caf\xC3\xA9", 0, 0, 24, 13}, // code points
        MeasureCase{"", 0, 0, 0, 13}, MeasureCase{"aa bb cc", DT_WORDBREAK, 30, 30, 26})); // wraps at 5 chars

TEST_F(ModelTest, SystemMetricsAndDialogUnitsAreFixed) {
    mfc::HeadlessDisplay display;
    mfc::DisplayScope scope(display);
    EXPECT_EQ(::GetSystemMetrics(SM_CXVSCROLL), 16);
    // This width of 6 and the height of 13 below are the figures that dialog units are scaled by.
    EXPECT_EQ(display.GetFontMetrics(mfc::FontSpec{"Tahoma", 12}).averageCharWidth, 6);
    CDC dc;
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, 13);
    // Three characters at 6 pixels each give 18.
    EXPECT_EQ(dc.GetTextExtent(CString("abc")), CSize(18, 13));
}

TEST_F(ModelTest, DefaultDisplayEndsEveryModalLoopWithCancel) {
    // The test opens no display scope of its own and the dialog has no Cancel button, so IDCANCEL
    // can come just from the loop ending for lack of input.
    auto t = Template({Edit(1001, 7), Button(IDOK, "OK", 90, 40, BS_DEFPUSHBUTTON)});
    CDialog dlg(t);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// Labels: without '&', a trailing colon and blanks; compared ignoring case.
struct LabelCase {
    const char* label;
    const char* normalized;
};

class LabelTest : public ModelTest, public ::testing::WithParamInterface<LabelCase> {};

// Normalizing keeps the letter case, as "Width" shows; ignoring case is a matter for the
// comparison.
TEST_P(LabelTest, Normalize) {
    EXPECT_EQ(mfc::NormalizeLabel(GetParam().label), GetParam().normalized);
}

// Only a colon at the end goes, together with the blanks before it: "Cell &padding :" loses both,
// while "Ratio: 1:2" keeps its inner colons. A doubled ampersand stands for one real character and
// becomes "&".
INSTANTIATE_TEST_SUITE_P(Cases, LabelTest,
                         ::testing::Values(LabelCase{"&Width:", "Width"},
                                           LabelCase{"Cell &padding :", "Cell padding"},
                                           LabelCase{"Save && close", "Save & close"},
                                           LabelCase{"Ratio: 1:2", "Ratio: 1:2"},
                                           LabelCase{"  Name  ", "Name"}));

TEST_F(ModelTest, ControlLabelsComeFromThePrecedingStaticText) {
    // The order sets up the cases: the edit follows a label, the combo box follows the edit, and
    // the check box carries its own text.
    auto t = Template(
        {Label("&Width:", 7), Edit(1001, 7), Combo(1002, 7, CBS_DROPDOWNLIST), Check(1003, "&Border", 25)});
    CDialog dlg(t);
    ASSERT_TRUE(dlg.CreateIndirect(t));
    EXPECT_EQ(mfc::ControlLabel(::GetDlgItem(dlg.m_hWnd, 1001)), "Width");
    EXPECT_EQ(mfc::ControlLabel(::GetDlgItem(dlg.m_hWnd, 1002)), "")
        << "the unit list follows the edit, not a label";
    EXPECT_EQ(mfc::ControlLabel(::GetDlgItem(dlg.m_hWnd, 1003)), "Border") << "a check box is its own label";
    dlg.DestroyWindow();
}

TEST_F(ModelTest, ChoosersAndHelpAreAnsweredFromTheQueueAndRecorded) {
    mfc::HeadlessDisplay display;
    mfc::DisplayScope scope(display);
    display.QueuePick(std::string("images/logo.png"));
    // An empty optional is a queued cancel. It uses up a place in the queue, unlike the third
    // request, which finds the queue empty.
    display.QueuePick(std::nullopt);
    mfc::ChooserRequest request;
    request.kind = "url";
    request.parameters["initial"] = "index.html";

    mfc::ChooserAnswer first = mfc::Choose(request);
    EXPECT_FALSE(first.cancelled);
    EXPECT_EQ(first.text, "images/logo.png");
    EXPECT_TRUE(mfc::Choose(request).cancelled);
    EXPECT_TRUE(mfc::Choose(request).cancelled) << "an empty queue cancels";
    // Cancelled requests are recorded as well, so all three calls count.
    ASSERT_EQ(display.Choosers().size(), 3u);
    EXPECT_EQ(display.Choosers()[0].request.kind, "url");
    EXPECT_EQ(display.Choosers()[0].request.parameters.at("initial"), "index.html");

    // The topic is kept as the caller gave it, braces included.
    mfc::ShowHelp(nullptr, "{2E73EA9A-AB9A-11D0-9922-0060B01A5627}");
    ASSERT_EQ(display.HelpRequests().size(), 1u);
    EXPECT_EQ(display.HelpRequests()[0].topic, "{2E73EA9A-AB9A-11D0-9922-0060B01A5627}");
}

TEST_F(ModelTest, MessageBoxListenerSeesEveryBoxAsItIsShown) {
    mfc::HeadlessDisplay display;
    mfc::DisplayScope scope(display);
    std::vector<std::string> transcript;
    // The record already holds the final answer when the listener gets it, so the transcript can
    // name the button.
    display.SetMessageBoxListener([&](const mfc::MessageBoxRecord& r) {
        transcript.push_back(r.text + " -> " + mfc::ButtonName(r.answer));
    });
    display.QueueAnswer(IDNO);
    AfxMessageBox("Remove it?", MB_YESNO);
    // No style is given and the single queued answer is used up, so this box has just OK and takes
    // it as the default.
    AfxMessageBox("Done.");
    EXPECT_EQ(transcript, (std::vector<std::string>{"Remove it? -> No", "Done. -> OK"}));
}

} // namespace
