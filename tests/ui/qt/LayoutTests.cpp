// Sheets (the Table page at the desktop's font size and at larger ones, the
// frame and object pages at the desktop's), and every dialog template of the
// resources, drawn offscreen and put through the layout check.

#include "app/CommandLine.h"
#include "app/Program.h"
#include "host/styles/CStyleEditorDialog.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/ResourceModule.h"
#include "tests/ui/qt/QtTestSupport.h"
#include "ui/qt/LayoutCheck.h"
#include "ui/qt/QtDisplay.h"
#include "ui/qt/WindowDisplay.h"

#include <QImage>
#include <QPixmap>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tagprops::qt::QtDisplay;

// One page of the example site: the element and the caption of its first tab.
struct SheetCase {
    const char* page;
    const char* selector;
    const char* caption;
    const char* mode; // "" or "--design"
};

struct LayoutCase {
    SheetCase sheet;
    double pointSize;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.sheet.caption << " at " << c.pointSize << "pt";
}

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    static void SetUpTestSuite() { qttest::OffscreenApplication(); }
    void TearDown() override {
        tagprops::qt::SetWindowDisplaySetup({});
        QApplication::setFont(m_desktopFont);
    }
    QFont m_desktopFont = QApplication::font();
};

TEST_P(LayoutTest, LabelsFitAndControlsDoNotOverlap) {
    const LayoutCase& c = GetParam();
    QFont font = QApplication::font();
    font.setPointSizeF(c.pointSize);
    QApplication::setFont(font);

    std::vector<tagprops::qt::LayoutProblem> problems;
    int labels = 0;
    QImage image;
    tagprops::qt::SetWindowDisplaySetup([&](QtDisplay& display) {
        display.AddStep([&] {
            display.Flush();
            HWND sheet = mfc::ActiveModalWindow();
            auto page = reinterpret_cast<HWND>(::SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            ASSERT_EQ(mfc::WindowText(page), c.sheet.caption);
            problems = tagprops::qt::CheckLayout(display, display.WidgetOf(page));
            for (HWND child : mfc::ChildWindows(page)) {
                labels += mfc::WindowClassName(child) == mfc::kStaticClass ? 1 : 0;
            }
            image = display.WidgetOf(sheet)->grab().toImage();
        });
    });
    ::setenv("DISPLAY", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : ":offscreen", 1);
    const fs::path page = fs::path(TP_SOURCE_DIR) / "examples/site" / c.sheet.page;
    std::vector<std::string> arguments = {"edit", page.string(), "--select", c.sheet.selector};
    if (*c.sheet.mode)
        arguments.emplace_back(c.sheet.mode);
    auto parsed = tagprops::app::ParseCommandLine(arguments);
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(tagprops::app::RunProgram(*parsed.options), 0);

    EXPECT_GT(labels, 1) << "the page was not drawn";
    for (const auto& problem : problems) {
        ADD_FAILURE() << problem.what.toStdString() << ": " << problem.detail.toStdString();
    }
    ASSERT_FALSE(image.isNull());
    const fs::path png = fs::temp_directory_path() / ("tagprops-" + std::string(c.sheet.caption) + "-" +
                                                      std::to_string(c.pointSize) + ".png");
    EXPECT_TRUE(image.save(QString::fromStdString(png.string())));
    EXPECT_GT(image.width(), 300);
}

const SheetCase kTable = {"index.html", "table", "Table", ""};

// The frame and object pages: unit lists, spin buttons and browse buttons
// beside their edits, made when the page is shown.
const SheetCase kFrameAndObjectPages[] = {
    {"frames.html", "frame[name=menu]", "Frame", ""},  {"frames.html", "frameset:nth(1)", "Frameset", ""},
    {"reading.html", "iframe", "Floating Frame", ""},  {"objects.html", "#intro", "ActiveX", ""},
    {"objects.html", "applet", "Applet", ""},          {"objects.html", "embed:nth(1)", "PlugIn", "--design"},
    {"objects.html", "param:nth(1)", "Parameter", ""},
};

// The form pages: spin buttons beside the size fields, browse buttons beside
// the URL fields, the options grid with its buttons.
const SheetCase kFormPages[] = {
    {"forms.html", "form", "Form", ""},
    {"index.html", "input[name=customer]", "Input", ""},
    {"index.html", "input[name=customer]", "Text Control", "--design"},
    {"forms.html", "textarea", "Multiline Text", ""},
    {"forms.html", "input[name=gift]", "Check Box", "--design"},
    {"forms.html", "input:nth(1)", "Radio Button", "--design"},
    {"index.html", "input[name=send]", "Button", "--design"},
    {"forms.html", "input[name=next]", "Image Control", "--design"},
    {"forms.html", "select:nth(1)", "List Box", ""},
    {"forms.html", "object", "Static Text", "--design"},
    {"forms.html", "option:nth(1)", "List Box Choice", ""},
};

std::vector<LayoutCase> SheetCases() {
    std::vector<LayoutCase> cases;
    for (double points : {9.0, 12.0, 16.0})
        cases.push_back({kTable, points});
    for (const SheetCase& sheet : kFrameAndObjectPages)
        cases.push_back({sheet, 9.0});
    for (const SheetCase& sheet : kFormPages)
        cases.push_back({sheet, 9.0});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Pages, LayoutTest, ::testing::ValuesIn(SheetCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             std::string name;
                             for (char ch : std::string(info.param.sheet.caption))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name + "_" + std::to_string(static_cast<int>(info.param.pointSize)) +
                                    "pt";
                         });

} // namespace

namespace {

// Every dialog template of the resources, drawn as a dialog of its own: each
// control of a group box lies inside its frame, labels and fields line up in
// columns, labels fit and nothing overlaps, at the desktop's font size and at
// larger ones (as on screens of 2x and 144 DPI). Templates added later are
// checked the same way.
struct TemplateCase {
    int id;
    double points;
    // A template of the host's own dialogs, which are not in the resources (id 0).
    const mfc::DialogTemplate* host = nullptr;
};

std::vector<TemplateCase> EveryTemplate() {
    std::vector<TemplateCase> cases;
    for (double points : {9.0, 12.0, 16.0}) {
        for (const auto& [id, dialog] : tagprops::ResourceModule().Dialogs()) {
            cases.push_back({id, points});
        }
        cases.push_back({0, points, &CStyleEditorDialog::Template()});
    }
    return cases;
}

class TemplateLayoutTest : public ::testing::TestWithParam<TemplateCase> {
protected:
    static void SetUpTestSuite() { qttest::OffscreenApplication(); }
    void TearDown() override { QApplication::setFont(m_desktopFont); }
    QFont m_desktopFont = QApplication::font();
};

TEST_P(TemplateLayoutTest, ControlsSitInTheirGroupsAndInColumns) {
    QFont font = QApplication::font();
    font.setPointSizeF(GetParam().points);
    QApplication::setFont(font);
    const mfc::DialogTemplate* source =
        GetParam().host ? GetParam().host : tagprops::ResourceModule().FindDialog(GetParam().id);
    ASSERT_NE(source, nullptr);
    // A page's template shown as a dialog of its own.
    mfc::DialogTemplate shown = *source;
    shown.style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT;

    QtDisplay display;
    std::vector<tagprops::qt::LayoutProblem> problems;
    int controls = 0;
    display.AddStep([&] {
        display.Flush();
        HWND dialog = mfc::ActiveModalWindow();
        problems = tagprops::qt::CheckLayout(display, display.WidgetOf(dialog));
        controls = static_cast<int>(mfc::ChildWindows(dialog).size());
        ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    mfc::ResourceModuleScope resources(tagprops::ResourceModule());
    mfc::DisplayScope scope(display);
    CDialog dialog(shown);
    dialog.DoModal();
    EXPECT_GT(controls, 0) << shown.caption;
    for (const auto& problem : problems) {
        ADD_FAILURE() << shown.caption << ": " << problem.what.toStdString() << ": "
                      << problem.detail.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateLayoutTest, ::testing::ValuesIn(EveryTemplate()),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) {
                             return (info.param.host ? std::string("styleEditor")
                                                     : "dialog" + std::to_string(info.param.id)) +
                                    "_" + std::to_string(static_cast<int>(info.param.points)) + "pt";
                         });

} // namespace
