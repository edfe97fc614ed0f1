// The page outline of `tagprops edit PAGE` without a selection, offscreen: the
// lazy model over the page tree, and a person's way through the window with the
// keyboard only — filter, Enter to open the sheet, OK, see the change, save,
// close (asked about unsaved changes).

#include "app/CommandLine.h"
#include "app/Program.h"
#include "host/tree/PageTree.h"
#include "tests/ui/qt/QtTestSupport.h"
#include "ui/qt/OutlineModel.h"
#include "ui/qt/OutlineWindow.h"
#include "ui/qt/WindowDisplay.h"

#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using tagprops::qt::OutlineModel;
using tagprops::qt::OutlineWindow;
using tagprops::qt::QtDisplay;

// Tests the outline model by itself, then the edit command run inside the test process. The model
// test builds a page of known shape and checks how much of it has been listed. The edit tests work
// on a temporary copy of the example site and compare the page's bytes with those read before the
// run. Their steps are queued on a timer before RunProgram blocks, so they run in the program's
// event loop, and an answer to a modal dialog must likewise be queued before the call that opens
// it. The steps have to close the window for the run to end.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(OutlineModelTest, ListsChildrenOnlyWhenAskedAndFiltersFlat) {
    qttest::OffscreenApplication();
    std::string page = "<html><body>\n";
    for (int i = 0; i < 100; ++i)
        page += "<div id=d" + std::to_string(i) + " class=\"a b\"><p name=n>text <img src=x></p></div>\n";
    page += "</body></html>\n";
    tp::tree::PageTree tree(page, tp::tree::Markup::Html);
    OutlineModel model(tree);

    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex html = model.index(0, 0);
    EXPECT_EQ(model.data(html).toString(), "html");
    const QModelIndex body = model.index(0, 0, html);
    // The line breaks between the DIVs get no rows: 100 DIVs make 100 rows.
    EXPECT_EQ(model.rowCount(body), 100);
    EXPECT_EQ(model.ListedParents(), 3u) << "the root, HTML and BODY: nothing below what was asked for";
    const QModelIndex div = model.index(7, 0, body);
    EXPECT_EQ(model.data(model.index(7, OutlineModel::NamesColumn, body)).toString(), "#d7 .a .b");
    EXPECT_EQ(model.data(model.index(7, OutlineModel::LineColumn, body)).toInt(), 9);
    EXPECT_TRUE(model.hasChildren(div));
    EXPECT_EQ(model.ListedParents(), 3u) << "hasChildren lists nothing";
    EXPECT_EQ(model.parent(div), body);

    // A node deep down is found with its ancestors, for the view to expand them.
    const tp::tree::NodeId img = tree.findAll("img")[42];
    const QModelIndex imgIndex = model.IndexOf(img);
    ASSERT_TRUE(imgIndex.isValid());
    EXPECT_EQ(model.data(imgIndex).toString(), "img");
    // The image's parent is the P element, and its names are in column 1; a name attribute reads
    // name=n where an id reads #d7.
    EXPECT_EQ(model.data(model.parent(imgIndex).siblingAtColumn(1)).toString(), "name=n");

    // The nodes are passed out of order on purpose: the fourth image lies in DIV 3 and the second
    // P in DIV 1, so P must come out as row 0. Though that P contains an image, a filtered row
    // reports no children.
    model.SetFilter(std::vector<tp::tree::NodeId>{tree.findAll("img")[3], tree.findAll("p")[1]});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "p") << "matches are in document order";
    EXPECT_FALSE(model.hasChildren(model.index(0, 0)));
    EXPECT_FALSE(model.parent(model.index(1, 0)).isValid());
    // No value removes the filter, and the single HTML row is the top level again.
    model.SetFilter(std::nullopt);
    EXPECT_EQ(model.rowCount(), 1);
}

// The table sheet's steps: a width of 50, then OK.
void TypeWidthAndPressOK(QtDisplay& display) {
    // The steps leave the unit alone, so typing 50 turns the page's 80% into 50%.
    display.AddStep([&] { qttest::TypeInto(qttest::WidgetOf(display, qttest::Labelled("Width")), "50"); });
    display.AddStep(
        [&] { qttest::ClickOn(qttest::WidgetOf(display, qttest::Button(mfc::ControlRef::Kind::OK))); });
}

// Gives each test its own copy of the example site, so that saving never touches the source
// directory, and runs the edit command on the copy's index.html.
class OutlineEditTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qttest::OffscreenApplication(); }
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        m_site = fs::temp_directory_path() / ("tagprops-outline-" + std::to_string(::getpid()));
        // A directory left by an earlier run with the same id must go first, since fs::copy
        // without an overwrite option fails on files that exist.
        fs::remove_all(m_site);
        fs::copy(fs::path(TP_SOURCE_DIR) / "examples/site", m_site, fs::copy_options::recursive);
        m_page = m_site / "index.html";
        m_original = ReadFile(m_page);
    }
    void TearDown() override {
        // The setup is global and outlives the test, so it is cleared to keep these sheet steps
        // out of later tests.
        tagprops::qt::SetWindowDisplaySetup({});
        fs::remove_all(m_site);
    }

    // Runs `tagprops edit PAGE` with the person's steps on the outline window
    // (and the sheet's steps on its display).
    int Edit(std::function<void(OutlineWindow&)> steps, std::function<void(QtDisplay&)> sheetSteps) {
        tagprops::qt::SetWindowDisplaySetup(std::move(sheetSteps));
        if (!std::getenv("DISPLAY"))
            ::setenv("DISPLAY", ":offscreen", 1);
        // The timer cannot fire until events are processed, which happens once RunProgram below
        // has its loop running. RunProgram returns only after the steps have closed the window.
        QTimer::singleShot(0, [steps] {
            OutlineWindow* window = Window();
            ASSERT_NE(window, nullptr) << "no outline window is open";
            steps(*window);
        });
        auto parsed = tagprops::app::ParseCommandLine({"edit", m_page.string()});
        EXPECT_TRUE(parsed.options) << parsed.error;
        return tagprops::app::RunProgram(*parsed.options);
    }

    // Finds the window among Qt's top-level widgets, as RunProgram hands out no pointer to it.
    // Hidden windows are passed over, so one that is closed but not yet destroyed is not taken;
    // null means none is showing.
    static OutlineWindow* Window() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = dynamic_cast<OutlineWindow*>(widget); window && window->isVisible())
                return window;
        }
        return nullptr;
    }

    // Answers the next modal dialog (message box or "Show changes") with what answer does.
    static void WhenDialogOpens(std::function<void(QDialog&)> answer) {
        // The answer is copied into the lambda because this function returns before the timer
        // fires. What the answer itself captures by reference must live until the dialog has been
        // dealt with.
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no dialog opened";
            answer(*dialog);
        });
    }

    // Unlike WhenDialogOpens, this accepts that no dialog appears: after a successful save the
    // window closes without asking, and the timer then does nothing.
    static void DiscardIfAsked() {
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Discard)->click();
        });
    }

    fs::path m_site;
    fs::path m_page;
    std::string m_original;
};

TEST_F(OutlineEditTest, FilterEnterOKShowChangesSaveWithTheKeyboard) {
    std::string title;
    std::string titleAfterSave;
    QString changes;
    QString source;
    std::string savedPage;
    const int exitCode = Edit(
        [&](OutlineWindow& window) {
            window.activateWindow();
            // Keyboard shortcuts and focus depend on the window being active, so the keys wait for
            // that.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            // Alt+F reaches the filter; a selector and Enter leave the one table.
            QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), window.FilterBox());
            QTest::keyClicks(window.FilterBox(), "table");
            QTest::keyClick(window.FilterBox(), Qt::Key_Return);
            ASSERT_EQ(window.Model()->rowCount(), 1);
            EXPECT_EQ(QApplication::focusWidget(), window.Tree()) << "Enter in the filter moves to the tree";
            // Enter opens the sheet; its steps type a width and press OK.
            QTest::keyClick(window.Tree(), Qt::Key_Return);
            // The key press returns once the sheet is closed, so the title and source read here
            // already show the edit.
            title = window.windowTitle().toStdString();
            source = window.Source()->toPlainText();
            WhenDialogOpens([&](QDialog& dialog) {
                changes = dialog.findChild<QPlainTextEdit*>("changes")->toPlainText();
                dialog.reject();
            });
            window.ShowChanges();
            QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::ControlModifier);
            // Read while the window is still open, so the file's content is the work of Ctrl+S and
            // not of closing.
            savedPage = ReadFile(m_page);
            titleAfterSave = window.windowTitle().toStdString();
            DiscardIfAsked(); // a failed save must not leave the test waiting
            window.close();
        },
        TypeWidthAndPressOK);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(title, "index.html* — tagprops") << "the page is modified until it is saved";
    EXPECT_TRUE(source.contains("WIDTH=\"50%\"")) << source.toStdString();
    EXPECT_TRUE(changes.contains("-<TABLE") && changes.contains("WIDTH=\"50%\"")) << changes.toStdString();
    std::string expected = m_original;
    // WIDTH="80%" is 11 characters long. The rest of the page must match byte for byte, so this
    // also checks that saving rewrites nothing but the edited value.
    expected.replace(expected.find("WIDTH=\"80%\""), 11, "WIDTH=\"50%\"");
    EXPECT_EQ(savedPage, expected);
    EXPECT_EQ(titleAfterSave, "index.html — tagprops");
}

TEST_F(OutlineEditTest, ClosingWithUnsavedChangesAsks) {
    // Both answers leave the file as it was, so the second round starts from the same page as the
    // first.
    for (QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Discard}) {
        bool asked = false;
        bool stillOpen = false;
        Edit(
            [&](OutlineWindow& window) {
                window.FilterBox()->setText("table");
                window.ApplyFilter();
                // Returns after the sheet's steps have pressed OK, so the page is modified by the
                // time close() is called.
                window.OpenCurrent();
                WhenDialogOpens([&](QDialog& dialog) {
                    asked = true;
                    auto* box = qobject_cast<QMessageBox*>(&dialog);
                    ASSERT_NE(box, nullptr);
                    box->button(answer)->click();
                });
                window.close();
                // close() returns after the box is answered: Cancel leaves the window visible,
                // Discard lets it close.
                stillOpen = window.isVisible();
                // After Cancel the program is still running, so a second close answered with
                // Discard is needed for Edit to return.
                if (stillOpen) {
                    WhenDialogOpens([](QDialog& dialog) {
                        qobject_cast<QMessageBox*>(&dialog)->button(QMessageBox::Discard)->click();
                    });
                    window.close();
                }
            },
            TypeWidthAndPressOK);
        // Checked apart from stillOpen, because a window that closed without asking would look the
        // same as one answered with Discard.
        EXPECT_TRUE(asked);
        EXPECT_EQ(stillOpen, answer == QMessageBox::Cancel);
        EXPECT_EQ(ReadFile(m_page), m_original) << "nothing was saved";
    }
}

} // namespace
