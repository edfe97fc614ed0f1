// Draws the property sheet of one element with the Qt display, tab by tab, and
// saves each tab as a PNG with a window frame around it; reports what the
// layout check finds (labels that do not fit, overlaps, controls outside their
// group box, fields out of their column). scripts/screenshots.sh runs it for
// each page type of the example site.
//
//   tagprops_screenshots OUT_DIR NAME PAGE [SELECTION] [MODE]

#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/mfc/MessageLoop.h"
#include "platform/mfc/TabCtrl.h"
#include "platform/mfc/Wnd.h"
#include "ui/qt/LayoutCheck.h"
#include "ui/qt/QtDisplay.h"
#include "ui/qt/WindowDisplay.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tagprops::qt::QtDisplay;

// The client area drawn inside a window frame with the window's title.
QPixmap Framed(QWidget& window) {
    // Grabbing paints the widget and its children alone, without any window manager's frame, which
    // is why a title bar and border are drawn around it here.
    const QPixmap client = window.grab();
    QStyle* style = window.style();
    const int border = 1;
    // This is the y at which the client area starts: a style that reports 24 gives 28, so a 300 by
    // 200 client ends up in a picture of 302 by 229.
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + 4;
    QPixmap framed(client.width() + 2 * border, client.height() + title + border);
    framed.fill(window.palette().color(QPalette::Dark));
    QPainter painter(&framed);
    QStyleOptionTitleBar bar;
    bar.initFrom(&window);
    // The bar starts one border down and is title - border high, so its lower edge meets the
    // client area at y = title with no gap between them.
    bar.rect = QRect(border, border, client.width(), title - border);
    bar.text = window.windowTitle();
    bar.titleBarFlags =
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    // The bar is drawn as active whatever the real state of the window is, so pictures do not
    // depend on which window has the focus.
    bar.titleBarState = Qt::WindowActive;
    bar.state |= QStyle::State_Active;
    bar.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton;
    style->drawComplexControl(QStyle::CC_TitleBar, &bar, &painter, &window);
    painter.drawPixmap(border, title, client);
    return framed;
}

// Makes the file name from the tab's index and caption: each run of characters that are neither
// letters nor digits becomes one dash. For example "home", 2 and "Inline Styles" give
// "home-2-inline-styles.png".
QString FileName(const QString& name, int tab, const QString& caption) {
    QString clean;
    for (QChar c : caption.toLower()) {
        if (c.isLetterOrNumber()) {
            clean += c;
        } else if (!clean.endsWith('-')) {
            clean += '-';
        }
    }
    return QStringLiteral("%1-%2-%3.png").arg(name).arg(tab).arg(clean);
}

} // namespace

// Exit codes: 2 for wrong usage or a refused command line that brings no code of its own, 3 when
// pictures were made but problems were counted, otherwise what the program returned.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: tagprops_screenshots OUT_DIR NAME [--style-editor] PAGE [SELECTION] [MODE]\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    // --style-editor: the picture of the style editor, opened from the Inline Styles tab, instead of the
    // tabs.
    const bool styleEditor = std::string(argv[3]) == "--style-editor";
    // The remaining arguments are handed to the program's own parser behind the word "edit", so
    // PAGE, SELECTION and MODE are checked there and not here.
    std::vector<std::string> arguments = {"edit"};
    for (int i = styleEditor ? 4 : 3; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    QtDisplay::EnsureApplication();
    QDir().mkpath(outDir);

    // The steps below raise this count through references while the program runs; main reads it
    // only after RunProgram has returned.
    int problems = 0;
    // Saves the active modal window framed, and reports the layout problems of `content`.
    auto save = [&](QtDisplay& display, HWND window, HWND content, const QString& file) {
        // Pending display work and Qt events are let through first, so that the picture and the
        // layout check see the window's latest state.
        display.Flush();
        QApplication::processEvents();
        QWidget* widget = display.WidgetOf(window);
        // A missing widget and a failed write each count as one problem, and the layout check is
        // then skipped for that window.
        if (!widget || !Framed(*widget).save(file)) {
            std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
            ++problems;
            return;
        }
        std::printf("%s\n", qPrintable(file));
        for (const auto& problem : tagprops::qt::CheckLayout(display, display.WidgetOf(content))) {
            std::printf("  %s: %s\n", qPrintable(problem.what), qPrintable(problem.detail));
            ++problems;
        }
    };
    // Must be registered before RunProgram. The callback only queues steps, and these look up the
    // active modal window when they run, since no window exists yet at this point.
    tagprops::qt::SetWindowDisplaySetup([&](QtDisplay& display) {
        // Three steps do this job in order: go to the tab, press its button, then picture the
        // window that opened and cancel it.
        if (styleEditor) {
            display.AddStep([&display] {
                HWND sheet = mfc::ActiveModalWindow();
                auto tab = reinterpret_cast<HWND>(::SendMessage(sheet, PSM_GETTABCONTROL, 0, 0));
                QWidget* control = display.WidgetOf(tab);
                QTabBar* bar = control ? control->findChild<QTabBar*>() : nullptr;
                for (int i = 0; bar && i < bar->count(); ++i) {
                    // The tab is found by its caption, so its position in the sheet does not
                    // matter. Without a tab bar the loop body never runs.
                    if (bar->tabText(i) == "Inline Styles") {
                        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
                    }
                }
            });
            // The current page is asked for in a step of its own, after the click on the tab,
            // because before that click it may be another page.
            display.AddStep([&display] {
                HWND sheet = mfc::ActiveModalWindow();
                auto page = reinterpret_cast<HWND>(::SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                for (HWND child : mfc::ChildWindows(page)) {
                    // The text is compared with its "&" mnemonic marker included. Children that
                    // have no widget on the display are passed over.
                    if (mfc::WindowText(child) == "&Edit..." && display.WidgetOf(child)) {
                        QTest::mouseClick(display.WidgetOf(child), Qt::LeftButton);
                    }
                }
            });
            // The editor is now the active modal window, and it serves both as the window to
            // picture and as the content to check.
            display.AddStep([&] {
                HWND editor = mfc::ActiveModalWindow();
                save(display, editor, editor, QDir(outDir).filePath(name + "-style-editor.png"));
                ::SendMessage(editor, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            });
            return;
        }
        // The number of tabs is known only once the sheet is open, so this step queues the others
        // itself: a click and a picture for each tab that can be selected.
        display.AddStep([&] {
            HWND sheet = mfc::ActiveModalWindow();
            auto tab = reinterpret_cast<HWND>(::SendMessage(sheet, PSM_GETTABCONTROL, 0, 0));
            auto* tabs = dynamic_cast<CTabCtrl*>(CWnd::FromHandle(tab));
            // Without a tab control the sheet still gets one picture, under index 0.
            const int count = tabs ? tabs->GetItemCount() : 1;
            for (int i = 0; i < count; ++i) {
                // A disabled tab does not open: its picture would be the tab before it.
                if (tabs && !tabs->CanSelectItem(i)) {
                    continue;
                }
                // A person's click on the tab, then the picture of what it shows.
                display.AddStep([&display, tab, i] {
                    QWidget* control = display.WidgetOf(tab);
                    QTabBar* bar = control ? control->findChild<QTabBar*>() : nullptr;
                    // The tab that is already open is not clicked again.
                    if (bar && i != bar->currentIndex()) {
                        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
                    }
                });
                // Same work as save, but the file name needs the caption of the current page,
                // which can be read only after the click step has run. The sheet and the index are
                // copied, while the captured references name locals of main and the display.
                display.AddStep([&display, &problems, &outDir, &name, sheet, i] {
                    display.Flush();
                    QApplication::processEvents();
                    QWidget* window = display.WidgetOf(sheet);
                    auto page = reinterpret_cast<HWND>(::SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                    const QString caption = QString::fromStdString(mfc::WindowText(page));
                    const QString file = QDir(outDir).filePath(FileName(name, i, caption));
                    if (!window || !Framed(*window).save(file)) {
                        std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
                        ++problems;
                        return;
                    }
                    std::printf("%s\n", qPrintable(file));
                    for (const auto& problem : tagprops::qt::CheckLayout(display, display.WidgetOf(page))) {
                        std::printf("  %s: %s\n", qPrintable(problem.what), qPrintable(problem.detail));
                        ++problems;
                    }
                });
            }
        });
    });
    auto parsed = tagprops::app::ParseCommandLine(arguments);
    // A refused command line never ends with 0: an exit code of zero from the parser is turned
    // into 2.
    if (!parsed.options) {
        std::fprintf(stderr, "%s", parsed.error.c_str());
        return parsed.exitCode ? parsed.exitCode : 2;
    }
    const int exitCode = tagprops::app::RunProgram(*parsed.options);
    // The callback holds references to locals of main, so it is taken back before they go out of
    // scope.
    tagprops::qt::SetWindowDisplaySetup({});
    // A failure of the program itself takes precedence over layout problems, so 3 means that the
    // run as such succeeded.
    if (exitCode != 0) {
        return exitCode;
    }
    return problems ? 3 : 0;
}
