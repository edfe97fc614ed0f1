// `tagprops edit` on a copy of the example site, drawn offscreen and driven
// with synthetic input: a person types into the Table page, picks a unit,
// presses Apply, answers a message box; the page on disk follows.

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/WindowDisplay.h"
#include "host/ui/GridBrowseEdit.h"
#include "host/ui/SimpleGrid.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/ListCtrl.h"
#include "tests/ui/qt/QtTestSupport.h"
#include "ui/qt/QtDisplay.h"
#include "ui/qt/WindowDisplay.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using tagprops::qt::QtDisplay;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets an environment variable for the scope and restores it.
class EnvironmentScope {
public:
    EnvironmentScope(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvironmentScope() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class EditCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qttest::OffscreenApplication(); }

    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        m_site = fs::temp_directory_path() / ("tagprops-qt-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(m_site);
        fs::copy(fs::path(TP_SOURCE_DIR) / "examples/site", m_site, fs::copy_options::recursive);
        m_page = m_site / "index.html";
        m_original = ReadFile(m_page);
    }
    void TearDown() override {
        tagprops::qt::SetWindowDisplaySetup({});
        fs::remove_all(m_site);
    }

    // Runs `tagprops edit PAGE --select table` with the steps given to its display.
    int EditTable(std::function<void(QtDisplay&)> steps) {
        return Edit({"--select", "table"}, std::move(steps));
    }

    // Runs `tagprops edit PAGE ARGUMENTS...` with the steps given to its display.
    int Edit(const std::vector<std::string>& arguments, std::function<void(QtDisplay&)> steps) {
        tagprops::qt::SetWindowDisplaySetup(std::move(steps));
        // The program asks for a desktop session; offscreen Qt needs none.
        EnvironmentScope display("DISPLAY", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : ":offscreen");
        std::vector<std::string> command = {"edit", m_page.string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        auto parsed = tagprops::app::ParseCommandLine(command);
        EXPECT_TRUE(parsed.options) << parsed.error;
        return parsed.options ? tagprops::app::RunProgram(*parsed.options) : -1;
    }

    // The original page with one attribute's text replaced.
    std::string OriginalWith(const std::string& from, const std::string& to) const {
        std::string text = m_original;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    }

    fs::path m_site;
    fs::path m_page;
    std::string m_original;
};

TEST_F(EditCommandTest, TypingPickingApplyingAndAnsweringAMessageBoxSaveThePage) {
    QString message;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::string afterRefusedApply;
    std::string afterApply;
    bool applyDisabledAfterApply = false;
    const int exitCode = EditTable([&](QtDisplay& display) {
        auto width = [&] { return qttest::WidgetOf(display, qttest::Labelled("Width")); };
        auto thickness = [&] { return qttest::WidgetOf(display, qttest::Labelled("Thickness")); };
        // The unit of the width is the combo box right after it.
        auto unit = [&] {
            return qttest::WidgetOf(display, ::GetWindow(qttest::Labelled("Width"), GW_HWNDNEXT));
        };
        auto apply = [&] { return qttest::WidgetOf(display, qttest::Button(mfc::ControlRef::Kind::Apply)); };
        display.AddStep([&, thickness] { qttest::TypeInto(thickness(), "1.5"); });
        display.AddStep([&, apply] { qttest::ClickOn(apply()); });
        display.AddStep([&] {
            QMessageBox* box = qttest::OpenMessageBox();
            ASSERT_NE(box, nullptr) << "Apply of a border of 1.5 pixels shows a message";
            message = box->text();
            title = box->windowTitle();
            icon = box->icon();
            qttest::ClickOn(box->button(QMessageBox::Ok));
        });
        display.AddStep([&, thickness] {
            afterRefusedApply = ReadFile(m_page);
            // The refused field has the focus with its text selected: typing replaces it.
            EXPECT_EQ(QApplication::focusWidget(), thickness());
            QTest::keyClicks(QApplication::focusWidget(), "2");
        });
        display.AddStep([&, width] { qttest::TypeInto(width(), "60"); });
        display.AddStep([&, unit] { qttest::PickItem(unit(), "pixels"); });
        display.AddStep([&, apply] { qttest::ClickOn(apply()); });
        display.AddStep([&, apply] {
            afterApply = ReadFile(m_page);
            applyDisabledAfterApply = !apply()->isEnabled();
            qttest::ClickOn(qttest::WidgetOf(display, qttest::Button(mfc::ControlRef::Kind::Cancel)));
        });
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(message, "Please enter a numeric value");
    EXPECT_EQ(title, "Table Properties") << "a message is titled as the sheet it belongs to";
    EXPECT_EQ(icon, QMessageBox::Warning) << "an OK box without an icon of its own warns";
    EXPECT_EQ(afterRefusedApply, m_original) << "a refused Apply writes nothing";
    EXPECT_EQ(afterApply, OriginalWith("BORDER=\"1\" CELLPADDING=\"4\" CELLSPACING=\"0\" WIDTH=\"80%\"",
                                       "BORDER=\"2\" CELLPADDING=\"4\" CELLSPACING=\"0\" WIDTH=\"60\""));
    EXPECT_TRUE(applyDisabledAfterApply);
    EXPECT_EQ(ReadFile(m_page), afterApply) << "Cancel after Apply keeps what Apply saved";
}

// Return in the field itself: the key is the edit's input, and what the edit
// mirror does after an input must not drop the selection the refusal made.
TEST_F(EditCommandTest, ReturnInARefusedFieldLeavesItsTextSelectedForTyping) {
    bool selectedAfterRefusal = false;
    QString typedOver;
    const int exitCode = EditTable([&](QtDisplay& display) {
        auto thickness = [&] { return qttest::WidgetOf(display, qttest::Labelled("Thickness")); };
        display.AddStep([&, thickness] { qttest::TypeInto(thickness(), "1.5"); });
        display.AddStep([&, thickness] { QTest::keyClick(thickness(), Qt::Key_Return); });
        display.AddStep([&] {
            QMessageBox* box = qttest::OpenMessageBox();
            ASSERT_NE(box, nullptr) << "OK with a border of 1.5 pixels shows a message";
            QTest::keyClick(box, Qt::Key_Return);
        });
        display.AddStep([&, thickness] {
            auto* line = qobject_cast<QLineEdit*>(thickness());
            ASSERT_NE(line, nullptr);
            selectedAfterRefusal = line->selectedText() == "1.5";
            QTest::keyClicks(line, "2");
            typedOver = line->text();
            qttest::ClickOn(qttest::WidgetOf(display, qttest::Button(mfc::ControlRef::Kind::Cancel)));
        });
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(selectedAfterRefusal) << "the refused value is selected again after the message";
    EXPECT_EQ(typedOver, "2");
}

// How a person ends the sheet after typing a width of 50.
struct EndCase {
    const char* name;
    std::function<void(QtDisplay&)> end;
    bool saved;
};

class EditCommandEndTest : public EditCommandTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EditCommandEndTest, OKSavesCancelLeavesThePageAlone) {
    const EndCase& c = GetParam();
    const int exitCode = EditTable([&](QtDisplay& display) {
        display.AddStep(
            [&] { qttest::TypeInto(qttest::WidgetOf(display, qttest::Labelled("Width")), "50"); });
        display.AddStep([&] { c.end(display); });
        display.AddStep([&] { ADD_FAILURE() << "the sheet stayed open"; });
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(ReadFile(m_page), c.saved ? OriginalWith("WIDTH=\"80%\"", "WIDTH=\"50%\"") : m_original);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EditCommandEndTest,
    ::testing::Values(
        EndCase{"EnterIsOK", [](QtDisplay&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
                true},
        EndCase{"OKButton",
                [](QtDisplay& d) {
                    qttest::ClickOn(qttest::WidgetOf(d, qttest::Button(mfc::ControlRef::Kind::OK)));
                },
                true},
        EndCase{"EscapeIsCancel",
                [](QtDisplay&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, false},
        EndCase{"ClosingTheWindowIsCancel", [](QtDisplay&) { QApplication::activeModalWidget()->close(); },
                false}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// Another program saves the page while the sheet is open; Apply then asks
// whether to reload it, overwrite it or save nothing.
struct ChangedOnDiskCase {
    const char* name;
    QMessageBox::StandardButton answer;
    const char* widthOnDisk; // WIDTH after the sheet's Cancel
    int exitCode;            // 1: the last save was refused
};

class EditCommandChangedOnDiskTest : public EditCommandTest,
                                     public ::testing::WithParamInterface<ChangedOnDiskCase> {};

TEST_P(EditCommandChangedOnDiskTest, ApplyAsksWhatToDoWithAPageChangedOnDisk) {
    const ChangedOnDiskCase& c = GetParam();
    const std::string otherText = OriginalWith("WIDTH=\"80%\"", "WIDTH=\"70%\"");
    QString question;
    QString widthAfterReload;
    const int exitCode = EditTable([&](QtDisplay& display) {
        auto width = [&] { return qttest::WidgetOf(display, qttest::Labelled("Width")); };
        display.AddStep([&, width] { qttest::TypeInto(width(), "50"); });
        display.AddStep([&] {
            std::ofstream(m_page, std::ios::binary | std::ios::trunc) << otherText;
            qttest::ClickOn(qttest::WidgetOf(display, qttest::Button(mfc::ControlRef::Kind::Apply)));
        });
        display.AddStep([&] {
            QMessageBox* box = qttest::OpenMessageBox();
            ASSERT_NE(box, nullptr) << "Apply on a page changed on disk asks";
            question = box->text();
            qttest::ClickOn(box->button(c.answer));
        });
        display.AddStep([&, width] {
            auto* edit = qobject_cast<QLineEdit*>(width());
            widthAfterReload = edit ? edit->text() : QString();
            qttest::ClickOn(qttest::WidgetOf(display, qttest::Button(mfc::ControlRef::Kind::Cancel)));
        });
    });
    EXPECT_EQ(exitCode, c.exitCode);
    EXPECT_TRUE(question.startsWith("The page changed on disk since it was opened."))
        << question.toStdString();
    EXPECT_EQ(ReadFile(m_page),
              OriginalWith("WIDTH=\"80%\"", std::string("WIDTH=\"") + c.widthOnDisk + "\""));
    if (c.answer == QMessageBox::Yes) {
        EXPECT_EQ(widthAfterReload, "70") << "the sheet shows the page as it is on disk";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, EditCommandChangedOnDiskTest,
                         ::testing::Values(ChangedOnDiskCase{"Reload", QMessageBox::Yes, "70%", 0},
                                           ChangedOnDiskCase{"Overwrite", QMessageBox::No, "50%", 0},
                                           ChangedOnDiskCase{"SaveNothing", QMessageBox::Cancel, "70%", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditCommandTest, CtrlTabSwitchesTabsAndTheAdvancedGridShowsTheAttributes) {
    QStringList rows;
    int activeAfter = -1;
    const int exitCode = EditTable([&](QtDisplay& display) {
        display.AddStep([&] { qttest::ClickOn(qttest::WidgetOf(display, qttest::Labelled("Width"))); });
        // Past the Inline Styles tab to the Advanced tab.
        for (int i = 0; i < 2; ++i)
            display.AddStep(
                [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); });
        display.AddStep([&] {
            HWND sheet = mfc::ActiveModalWindow();
            auto tab = reinterpret_cast<HWND>(::SendMessage(sheet, PSM_GETTABCONTROL, 0, 0));
            activeAfter = static_cast<int>(::SendMessage(tab, TCM_GETCURSEL, 0, 0));
            auto page = reinterpret_cast<HWND>(::SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            for (HWND child : mfc::ChildWindows(page)) {
                if (auto* table = qobject_cast<QTableWidget*>(display.WidgetOf(child))) {
                    for (int r = 0; r < table->rowCount(); ++r) {
                        rows.push_back(table->item(r, 0)->text() + "=" + table->item(r, 1)->text());
                    }
                }
            }
        });
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(activeAfter, 2);
    // CLASS belongs to the Inline Styles tab: the grid holds its entry row only.
    EXPECT_EQ(rows, QStringList{"(new)="}) << rows.join(", ").toStdString();
    EXPECT_EQ(ReadFile(m_page), m_original);
}

// The live sample control's own property page opens as a dialog of the
// display over the sheet; what a person types there lands in the OBJECT's PARAMs.
TEST_F(EditCommandTest, ControlPropertiesOpenTheControlsOwnPage) {
    m_page = m_site / "objects.html";
    m_original = ReadFile(m_page);
    QString frameTitle;
    const int exitCode = Edit({"--select", "#badge", "--design"}, [&](QtDisplay& display) {
        display.AddStep(
            [&] { qttest::ClickOn(qttest::WidgetOf(display, qttest::Labelled("Control Properties..."))); });
        display.AddStep([&] {
            frameTitle = QApplication::activeModalWidget()->windowTitle();
            qttest::TypeInto(qttest::WidgetOf(display, qttest::Labelled("Caption")), "Book of the month");
        });
        display.AddStep(
            [&] { qttest::ClickOn(qttest::WidgetOf(display, qttest::Button(mfc::ControlRef::Kind::OK))); });
        display.AddStep(
            [&] { qttest::ClickOn(qttest::WidgetOf(display, qttest::Button(mfc::ControlRef::Kind::OK))); });
        display.AddStep([&] { ADD_FAILURE() << "the sheet stayed open"; });
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(frameTitle, "tagprops Sample Control Properties");
    EXPECT_EQ(ReadFile(m_page), OriginalWith(R"(value="Book of the week")", R"(value="Book of the month")"));
}

TEST_F(EditCommandTest, WithoutAScreenEditSaysSoAndNamesShowAndRun) {
    EnvironmentScope platform("QT_QPA_PLATFORM", "xcb");
    EnvironmentScope display("DISPLAY", ":97.0");
    std::string reason;
    EXPECT_EQ(tagprops::app::CreateWindowDisplay(reason), nullptr);
    EXPECT_EQ(reason, "the X display :97.0 cannot be reached");

    auto parsed = tagprops::app::ParseCommandLine({"edit", m_page.string(), "--select", "table"});
    ASSERT_TRUE(parsed.options);
    ::testing::internal::CaptureStderr();
    const int exitCode = tagprops::app::RunProgram(*parsed.options);
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, tagprops::app::kExitUsageError);
    EXPECT_NE(error.find("cannot be reached"), std::string::npos) << error;
    EXPECT_NE(error.find("tagprops show"), std::string::npos) << error;
    EXPECT_NE(error.find("tagprops run"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(m_page), m_original);
}

} // namespace

namespace {

TEST_F(EditCommandTest, TheURLPickerIsAFileDialogRootedAtThePagesFolder) {
    QString directory;
    QStringList filters;
    std::string picked;
    const int exitCode = EditTable([&](QtDisplay& display) {
        // The browse button after the Image field.
        auto browse = [&] {
            return qttest::WidgetOf(display, ::GetWindow(qttest::Labelled("Image"), GW_HWNDNEXT));
        };
        display.AddStep([&, browse] { qttest::ClickOn(browse()); });
        display.AddStep([&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "the browse button opens a file dialog";
            directory = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            QTest::keyClicks(name, "images/logo.png");
            QTest::keyClick(name, Qt::Key_Return);
        });
        display.AddStep([&] {
            picked = mfc::WindowText(qttest::Labelled("Image"));
            qttest::ClickOn(qttest::WidgetOf(display, qttest::Button(mfc::ControlRef::Kind::OK)));
        });
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(fs::path(directory.toStdString()), fs::canonical(m_site));
    EXPECT_FALSE(filters.filter("*.png").isEmpty()) << filters.join(", ").toStdString();
    EXPECT_EQ(picked, "images/logo.png") << "the page gets a path relative to itself";
    EXPECT_NE(ReadFile(m_page).find("BACKGROUND=\"images/logo.png\""), std::string::npos);
}

TEST_F(EditCommandTest, AGridIsEditedCellByCellWithTheKeyboardAndTheMouse) {
    QRect cell;
    QRect editor;
    HWND grid = nullptr;
    QTableWidget* table = nullptr;
    QString hint;
    std::string typedAfterFirst;
    std::vector<std::string> editing;
    auto editedCell = [&] {
        auto* simple = dynamic_cast<CSimpleGrid*>(CWnd::FromHandle(grid));
        editing.push_back(simple && simple->GetCellEditor() ? std::to_string(simple->GetEditRow()) + " " +
                                                                  std::to_string(simple->GetEditColumn())
                                                            : "none");
    };
    auto type = [](const char* text) {
        QWidget* line = QApplication::focusWidget();
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(line, text);
    };
    auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    const int exitCode = EditTable([&](QtDisplay& display) {
        // Backwards from the first tab round to the last, the Advanced tab; the Inline Styles tab, never
        // opened, leaves CLASS to the grid.
        display.AddStep([&] { key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); });
        // The keyboard alone: Tab to the tab bar, on to the grid; F2 edits the
        // focused cell (the entry row's name), Escape closes that editor only.
        display.AddStep([&] { key(Qt::Key_Tab); });
        display.AddStep([&] { key(Qt::Key_Tab); });
        display.AddStep([&] {
            grid = ::GetFocus();
            key(Qt::Key_F2);
        });
        display.AddStep([&] {
            editedCell();
            key(Qt::Key_Escape);
        });
        display.AddStep([&] {
            table = qobject_cast<QTableWidget*>(display.WidgetOf(grid));
            ASSERT_NE(table, nullptr) << "Tab reached the grid";
            hint = table->item(1, 0)->text();
            // A double click on the value of CLASS opens that value, not the name.
            cell = table->visualItemRect(table->item(0, 1));
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        });
        display.AddStep([&] {
            ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "an editor opened";
            editor = QApplication::focusWidget()->geometry();
            cell = table->visualItemRect(table->item(0, 1));
            editedCell();
            type("hero");
            key(Qt::Key_Tab); // commits, on to the entry row's name
        });
        display.AddStep([&] {
            editedCell();
            type("data-x");
            key(Qt::Key_Tab); // the entry row became a row: on to its value
        });
        display.AddStep([&] {
            editedCell();
            type("1");
            key(Qt::Key_Backtab, Qt::ShiftModifier); // back to the name, "1" committed
        });
        display.AddStep([&] {
            editedCell();
            key(Qt::Key_Return); // commits the name; the sheet stays open
        });
        display.AddStep([&] {
            editedCell();
            key(Qt::Key_F2); // the focused cell again
        });
        display.AddStep([&] {
            editedCell();
            type("lost");
            key(Qt::Key_Escape); // cancels the edit, not the sheet
        });
        display.AddStep([&] {
            editedCell();
            QTest::keyClicks(QApplication::focusWidget(), "z"); // typing on the grid starts an edit
        });
        display.AddStep([&] { QTest::keyClicks(QApplication::focusWidget(), "ap"); });
        display.AddStep([&] {
            editedCell();
            typedAfterFirst = mfc::WindowText(::GetFocus());
            key(Qt::Key_Escape);
        });
        display.AddStep([&] { key(Qt::Key_Return); }); // on the grid: OK
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(hint.toStdString(), "(new)") << "the entry row shows its hint";
    EXPECT_EQ(typedAfterFirst, "zap") << "the keys after the one that opened the editor follow it";
    EXPECT_EQ(editor.top(), cell.top()) << "the editor lies on its cell";
    EXPECT_EQ(editor.left(), cell.left());
    EXPECT_EQ(editor.height(), cell.height());
    EXPECT_EQ(editing,
              (std::vector<std::string>{"1 0", "0 1", "1 0", "1 1", "1 0", "none", "1 0", "none", "1 0"}));
    const std::string tableEnd = R"(BORDERCOLOR="#999999" ALIGN="center">)";
    std::string expected = OriginalWith(R"(CLASS="banner")", R"(CLASS="hero")");
    expected.replace(expected.find(tableEnd), tableEnd.size(),
                     R"(BORDERCOLOR="#999999" ALIGN="center" data-x="1">)");
    EXPECT_EQ(ReadFile(m_page), expected);
}

// The grid of the sheet's current page with that id, its table and its cell editor's browse button.
struct SheetGrid {
    HWND grid = nullptr;
    QTableWidget* table = nullptr;

    SheetGrid(const QtDisplay& display, int id) {
        auto page =
            reinterpret_cast<HWND>(::SendMessage(mfc::ActiveModalWindow(), PSM_GETCURRENTPAGEHWND, 0, 0));
        grid = ::GetDlgItem(page, id);
        table = qobject_cast<QTableWidget*>(display.WidgetOf(grid));
        EXPECT_NE(table, nullptr) << "grid #" << id << " is on the page";
    }
    CSimpleGrid* Simple() const { return dynamic_cast<CSimpleGrid*>(CWnd::FromHandle(grid)); }
    // The browse button of the open editor, or null.
    HWND BrowseButton() const {
        CSimpleGrid* simple = Simple();
        auto* browse = simple ? dynamic_cast<CGridBrowseEdit*>(simple->GetCellEditor()) : nullptr;
        CButton* button = browse ? browse->GetBrowseButton() : nullptr;
        return button ? button->GetSafeHwnd() : nullptr;
    }
    QRect Cell(int row, int column) const { return table->visualRect(table->model()->index(row, column)); }
    std::string EditorText() const {
        CSimpleGrid* simple = Simple();
        return simple && simple->GetCellEditor() ? mfc::WindowText(simple->GetCellEditor()->GetSafeHwnd())
                                                 : "(no editor)";
    }
};

// Clicks the sheet's tab with that caption on its tab bar.
void ClickTab(const QtDisplay& display, const QString& caption) {
    auto tabs = reinterpret_cast<HWND>(::SendMessage(mfc::ActiveModalWindow(), PSM_GETTABCONTROL, 0, 0));
    QWidget* widget = display.WidgetOf(tabs);
    auto* bar = widget ? widget->findChild<QTabBar*>() : nullptr;
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabText(i) == caption) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
            return;
        }
    }
    FAIL() << "no tab " << caption.toStdString();
}

std::string ModalCaption() {
    return mfc::WindowText(mfc::ActiveModalWindow());
}

// A person edits a component variable on the Zentrix tab: F2 on the Component
// Name cell shows "..." at the cell's right end; a click on it opens the
// component dialog, whose choice lands in the edit; F4 and Alt+Down open it
// again and Cancel changes nothing.
TEST_F(EditCommandTest, TheBrowseButtonOfAGridCellOpensItsChooser) {
    m_page = m_site / "server.html";
    QRect cell;
    QRect edit;
    QRect button;
    bool buttonShown = false;
    std::vector<std::string> dialogs;
    std::vector<std::string> texts;
    bool editFocusedAfterChoice = false;
    const int exitCode = Edit({"--select", "body"}, [&](QtDisplay& display) {
        display.AddStep([&] { ClickTab(display, "Zentrix"); });
        display.AddStep([&] {
            SheetGrid grid(display, 1105);
            ASSERT_NE(grid.table, nullptr);
            const QRect first = grid.Cell(0, 0);
            QTest::mouseClick(grid.table->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        });
        display.AddStep([&] {
            SheetGrid grid(display, 1105);
            ASSERT_NE(grid.BrowseButton(), nullptr) << "the Component Name cell's editor has a browse button";
            QWidget* push = display.WidgetOf(grid.BrowseButton());
            ASSERT_NE(qobject_cast<QPushButton*>(push), nullptr);
            buttonShown =
                push->isVisible() && push->isEnabled() && push->parentWidget() == grid.table->viewport();
            cell = grid.Cell(0, 0);
            button = push->geometry();
            edit = QApplication::focusWidget()->geometry();
            // The mouse: pressing moves the focus to the button, the click browses.
            QTest::mouseClick(push, Qt::LeftButton, Qt::NoModifier, push->rect().center());
        });
        // The component dialog: Account in the local server's bank package, then OK.
        display.AddStep([&] {
            dialogs.push_back(ModalCaption());
            auto* tree =
                qobject_cast<QTreeWidget*>(display.WidgetOf(::GetDlgItem(mfc::ActiveModalWindow(), 1094)));
            ASSERT_NE(tree, nullptr);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                              tree->visualItemRect(tree->topLevelItem(0)).center());
            for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down})
                QTest::keyClick(tree, key);
        });
        display.AddStep([&] {
            qttest::ClickOn(qttest::WidgetOf(display, ::GetDlgItem(mfc::ActiveModalWindow(), IDOK)));
        });
        display.AddStep([&] {
            SheetGrid grid(display, 1105);
            texts.push_back(grid.EditorText());
            CSimpleGrid* simple = grid.Simple();
            editFocusedAfterChoice =
                simple && simple->GetCellEditor() &&
                QApplication::focusWidget() == display.WidgetOf(simple->GetCellEditor()->GetSafeHwnd());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        });
        display.AddStep([&] {
            dialogs.push_back(ModalCaption());
            qttest::ClickOn(qttest::WidgetOf(display, ::GetDlgItem(mfc::ActiveModalWindow(), IDCANCEL)));
        });
        display.AddStep([&] {
            texts.push_back(SheetGrid(display, 1105).EditorText());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        });
        display.AddStep([&] {
            dialogs.push_back(ModalCaption());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        display.AddStep([&] {
            texts.push_back(SheetGrid(display, 1105).EditorText());
            // On to the variable's name; Return commits it, a second Return is OK.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), "acct");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        display.AddStep([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(buttonShown);
    EXPECT_TRUE(cell.contains(button)) << "the button lies inside its cell";
    EXPECT_EQ(button.right(), cell.right()) << "at the cell's right end";
    EXPECT_EQ(button.height(), cell.height()) << "as high as the row";
    EXPECT_GE(button.width(), 12);
    EXPECT_EQ(edit.left(), cell.left());
    EXPECT_LT(edit.right(), button.left()) << "the edit gives up the room";
    EXPECT_EQ(dialogs, std::vector<std::string>(3, "Select Zentrix Component"));
    EXPECT_EQ(texts, std::vector<std::string>(3, "bank/Account")) << "the choice, kept by each Cancel";
    EXPECT_TRUE(editFocusedAfterChoice) << "the edit has the focus back after the dialog";
    EXPECT_NE(ReadFile(m_page).find("|C,acct,bank/Account,local,bank::Account,"), std::string::npos)
        << ReadFile(m_page);
}

// The directive grid's Value cells browse too: the include's button opens the
// URL picker, and a directive's own dialog ends the edit with the cell as it was.
TEST_F(EditCommandTest, TheDirectiveGridsValueCellsHaveTheBrowseButton) {
    m_page = m_site / "shop.jsp";
    m_original = ReadFile(m_page);
    bool includeHasButton = false;
    int pickerDialogs = 0;
    std::string picked;
    std::string afterDirectiveDialog;
    int modelRow = -1;
    int shownRow = -1;
    const int exitCode = Edit({"--at", "3:3", "--design"}, [&](QtDisplay& display) {
        display.AddStep([&] {
            SheetGrid grid(display, 1172);
            ASSERT_NE(grid.table, nullptr);
            QTest::mouseDClick(grid.table->viewport(), Qt::LeftButton, Qt::NoModifier,
                               grid.Cell(2, 1).center());
        });
        display.AddStep([&] {
            SheetGrid grid(display, 1172);
            includeHasButton = grid.BrowseButton() != nullptr;
            ASSERT_TRUE(includeHasButton);
            qttest::ClickOn(display.WidgetOf(grid.BrowseButton()));
        });
        display.AddStep([&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "the include's button opens the URL picker";
            ++pickerDialogs;
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            QTest::keyClicks(name, "footer.html");
            QTest::keyClick(name, Qt::Key_Return);
        });
        display.AddStep([&] {
            SheetGrid grid(display, 1172);
            picked = grid.EditorText();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        // The page directive's Value: F4 opens its dialog, which takes the focus and ends the edit.
        display.AddStep([&] {
            SheetGrid grid(display, 1172);
            QTest::mouseDClick(grid.table->viewport(), Qt::LeftButton, Qt::NoModifier,
                               grid.Cell(0, 1).center());
        });
        display.AddStep([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4); });
        display.AddStep([&] {
            afterDirectiveDialog = ModalCaption();
            qttest::ClickOn(qttest::WidgetOf(display, ::GetDlgItem(mfc::ActiveModalWindow(), IDCANCEL)));
        });
        display.AddStep([&] {
            SheetGrid grid(display, 1172);
            modelRow = grid.Simple()->GetSelectedRow();
            shownRow = grid.table->currentRow();
            qttest::ClickOn(qttest::WidgetOf(display, qttest::Button(mfc::ControlRef::Kind::OK)));
        });
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(includeHasButton);
    EXPECT_EQ(pickerDialogs, 1);
    EXPECT_EQ(picked, "file=\"footer.html\"");
    EXPECT_EQ(afterDirectiveDialog, "Page Directive Attributes");
    EXPECT_EQ(modelRow, 0);
    EXPECT_EQ(shownRow, 0) << "the table shows the model's selected row";
    EXPECT_EQ(ReadFile(m_page),
              OriginalWith("<%@ include file=\"header.jspf\" %>", "<%@ include file=\"footer.html\" %>"));
}

} // namespace

namespace {

struct Announced {
    QAccessible::Role role;
    QString name;
    QString description;
    QString labelledBy;
};

void Walk(QAccessibleInterface* node, std::vector<Announced>& out) {
    if (!node || node->state().invisible) {
        return;
    }
    QString labelledBy;
    for (const auto& [other, relation] : node->relations(QAccessible::Label)) {
        labelledBy = other->text(QAccessible::Name);
    }
    // Qt on Linux names a combo box by its current text and lets the labelled-by
    // relation carry the label: the name compared is the one given to the widget.
    auto* widget = qobject_cast<QWidget*>(node->object());
    const QString name = widget && node->role() == QAccessible::ComboBox ? widget->accessibleName()
                                                                         : node->text(QAccessible::Name);
    out.push_back({node->role(), name, node->text(QAccessible::Description), labelledBy});
    for (int i = 0; i < node->childCount(); ++i) {
        Walk(node->child(i), out);
    }
}

} // namespace

// A screen reader on the Table tab: every field is announced by its label,
// which is its buddy, and fields in a group are described by the group; the
// colour lists show a swatch of each colour.
TEST_F(EditCommandTest, TheTableSheetIsNamedForAScreenReader) {
    std::vector<Announced> nodes;
    std::vector<std::string> swatched;
    const int exitCode = EditTable([&](QtDisplay& display) {
        display.AddStep([&] {
            display.Flush();
            QWidget* sheet = display.WidgetOf(mfc::ActiveModalWindow());
            Walk(QAccessible::queryAccessibleInterface(sheet), nodes);
            for (auto* combo : sheet->findChildren<QComboBox*>()) {
                if (combo->accessibleName() != "Light Color:") {
                    continue;
                }
                for (int i = 0; i < combo->count(); ++i) {
                    swatched.push_back(combo->itemText(i).toStdString() +
                                       (combo->itemIcon(i).isNull() ? "" : " ■"));
                }
            }
        });
    });
    EXPECT_EQ(exitCode, 0);
    int fields = 0;
    std::map<QString, QString> described; // group/name -> the label that names it
    for (const Announced& node : nodes) {
        if (node.role == QAccessible::EditableText || node.role == QAccessible::ComboBox) {
            ++fields;
            EXPECT_FALSE(node.name.isEmpty())
                << "a field has no name (described as " << node.description.toStdString() << ")";
            EXPECT_FALSE(node.name.contains('&')) << node.name.toStdString();
            // A unit list shares the name of the size before it; the label is that size's buddy.
            QString& labelled = described[node.description + "/" + node.name];
            if (node.labelledBy == node.name) {
                labelled = node.labelledBy;
            }
        }
        if (node.role == QAccessible::Grouping) {
            EXPECT_FALSE(node.name.isEmpty() || node.name.contains('&')) << node.name.toStdString();
        }
    }
    EXPECT_GE(fields, 15) << "every field of the Table tab";
    for (const auto& [field, label] : described) {
        EXPECT_FALSE(label.isEmpty()) << field.toStdString() << ": its label is its buddy";
    }
    EXPECT_TRUE(described.count("Layout/Width:")) << "Width in its group";
    EXPECT_TRUE(described.count("Borders/Color:") && described.count("Custom Background/Color:"))
        << "the two Color fields are told apart by their groups";
    // A colour list shows a swatch beside each colour, none beside the default and "Custom...".
    ASSERT_GE(swatched.size(), 18u);
    EXPECT_EQ(swatched.front(), "(default)");
    EXPECT_EQ(swatched[1], "Black ■");
    EXPECT_EQ(swatched.back(), "Custom...");
}

// "Image &Location:" and "&Low Resolution Image:" share their letter: the
// sheet opens on the image location, and each Alt+L moves on to the next
// control the letter names, round again after the last.
TEST_F(EditCommandTest, AMnemonicTwoLabelsShareGoesToEachInTurn) {
    std::vector<std::string> focused;
    const int exitCode = Edit({"--select", "img:nth(1)"}, [&](QtDisplay& display) {
        display.AddStep([&] { focused.push_back(mfc::ControlLabel(::GetFocus())); });
        for (int i = 0; i < 3; ++i) {
            display.AddStep(
                [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier); });
            display.AddStep([&] { focused.push_back(mfc::ControlLabel(::GetFocus())); });
        }
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(focused, (std::vector<std::string>{"Image Location", "Low Resolution Image", "Image Location",
                                                 "Low Resolution Image"}));
}
