// Text measured with Qt's fonts, the dialog base units of a font, mnemonics
// and the choosers' file filters.

#include "tests/ui/qt/QtTestSupport.h"
#include "ui/qt/FontMapper.h"
#include "ui/qt/Mnemonics.h"
#include "ui/qt/QtChoosers.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

using tagprops::qt::FontMapper;

// Checks how font specs become Qt fonts, text sizes and dialog base units, and how labels and
// filter strings are translated for Qt. The fixture gives each of its tests a fresh FontMapper, so
// a SetDialogFont call in one does not reach the next, while the application is set up once for
// the suite. Expected values come from the desktop font and QFontMetrics at run time, not from
// fixed pixel counts, so they follow the installed font. The last two tests call free functions
// and need no fixture.
class FontMapperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qttest::OffscreenApplication(); }

    FontMapper fonts;
    mfc::FontSpec dialogFont; // "MS Sans Serif", 8 points
};

TEST_F(FontMapperTest, DialogFacesAreTheDesktopFontScaledFromEightPoints) {
    const QFont desktop = QApplication::font();
    EXPECT_EQ(fonts.FontFor(dialogFont).family(), desktop.family());
    EXPECT_DOUBLE_EQ(fonts.FontFor(dialogFont).pointSizeF(), desktop.pointSizeF());
    mfc::FontSpec larger{"MS Shell Dlg", 16};
    // The scale is the requested size over 8: 16 / 8 = 2, so a desktop font of 9 points gives 18.
    EXPECT_DOUBLE_EQ(fonts.FontFor(larger).pointSizeF(), desktop.pointSizeF() * 2);

    QFont big = desktop;
    big.setPointSizeF(20);
    fonts.SetDialogFont(big);
    // The spec asks for 8 points, a scale of 1, so the new base size comes back unchanged.
    EXPECT_DOUBLE_EQ(fonts.FontFor(dialogFont).pointSizeF(), 20);
}

TEST_F(FontMapperTest, BaseUnitsAreTheLineHeightAndTheAverageLetterWidthRoundedUp) {
    const QFontMetrics qt(fonts.FontFor(dialogFont));
    const int letters = qt.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const mfc::FontMetrics m = fonts.MetricsFor(dialogFont);
    EXPECT_EQ(m.height, qt.height());
    // Adding 51 before dividing by the 52 letters rounds up: a total of 364 gives 7, and 365 gives
    // 8.
    EXPECT_EQ(m.averageCharWidth, (letters + 51) / 52);

    QFont big = QApplication::font();
    big.setPointSizeF(QApplication::font().pointSizeF() * 2);
    fonts.SetDialogFont(big);
    EXPECT_GT(fonts.MetricsFor(dialogFont).height, m.height) << "a larger font makes larger dialog units";
}

TEST_F(FontMapperTest, MeasuresAsDrawTextDoes) {
    const QFontMetrics qt(fonts.FontFor(dialogFont));
    struct Case {
        const char* text;
        UINT format;
        int wrap;
        QString measured; // the text Qt draws
        int lines;
    };
    const Case cases[] = {
        {"&Width:", DT_SINGLELINE, 0, "Width:", 1},
        {"&Width:", DT_SINGLELINE | DT_NOPREFIX, 0, "&Width:", 1},
        {"Fish && Chips", DT_SINGLELINE, 0, "Fish & Chips", 1},
        {"one\ntwo", 0, 0, "one", 2},
        {"", DT_SINGLELINE, 0, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SIZE size = fonts.Measure(c.text, dialogFont, c.format | DT_CALCRECT, c.wrap);
        // The drawn extent may pass the advance by a pixel of overhang.
        EXPECT_GE(size.cx, qt.horizontalAdvance(c.measured));
        // For two lines the width is that of the widest, so "two" must not pass "one" by more than
        // these 2 pixels.
        EXPECT_LE(size.cx, qt.horizontalAdvance(c.measured) + 2);
        EXPECT_EQ(size.cy, qt.height() * c.lines);
    }
    const SIZE oneLine = fonts.Measure("pixels between cells", dialogFont, 0, 0);
    const SIZE wrapped = fonts.Measure("pixels between cells", dialogFont, DT_WORDBREAK, oneLine.cx / 2);
    EXPECT_LE(wrapped.cx, oneLine.cx / 2);
    EXPECT_GE(wrapped.cy, 2 * qt.height()) << "words wrap at blanks within the width";
}

TEST(MnemonicTest, TheLetterAfterASingleAmpersand) {
    struct Case {
        const char* label;
        char32_t letter;
    };
    const Case cases[] = {{"&Width:", U'w'},  {"Minimum &Height:", U'h'}, {"Fish && &Chips", U'c'},
                          {"No mnemonic", 0}, {"Trailing &", 0},          {"&&", 0}};
    for (const Case& c : cases) {
        // A doubled ampersand is literal text and is skipped as a pair, so "Fish && &Chips" yields
        // c; the letter comes back in lower case.
        EXPECT_EQ(tagprops::qt::MnemonicOf(c.label), c.letter) << c.label;
    }
}

TEST(NameFiltersTest, ResourceFiltersBecomeQtNameFilters) {
    // As a plain wildcard *.* would demand a dot in the name, so it becomes *.
    EXPECT_EQ(tagprops::qt::NameFilters("Web pages|*.htm;*.html;*.jsp|All files|*.*"),
              QStringList({"Web pages (*.htm *.html *.jsp)", "All files (*)"}));
    EXPECT_EQ(tagprops::qt::NameFilters(""), QStringList());
    // The string is read as pairs of label and patterns; a last label without patterns is dropped.
    EXPECT_EQ(tagprops::qt::NameFilters("Images|*.gif|dangling"), QStringList({"Images (*.gif)"}));
}

} // namespace
