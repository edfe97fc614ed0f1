/*
 * Shows a page's outline in a window and runs a local event loop until that window is gone. The
 * window gets the page's tree and callbacks that filter elements, open a sheet, report changes and
 * save. They all work on the one OpenedPage that lives on the stack of the running function, so
 * the edits of several sheets add up there until a save writes them to the file.
 */
#include "app/OutlineEdit.h"

#include "app/CommandLine.h"
#include "app/ElementChoice.h"
#include "app/OpenedPage.h"
#include "app/SheetRun.h"
#include "host/doc/CQXHTMLDoc.h"
#include "platform/mfc/Display.h"
#include "ui/qt/OutlineWindow.h"
#include "ui/qt/QtDisplay.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <filesystem>
#include <iostream>

namespace tagprops::app {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Opens the sheet of one element on the page; what OK writes stays in the page
// until it is saved from the outline.
void OpenSheet(const Options& options, OpenedPage& page, mfc::Display& display, unsigned node, bool design,
               QWidget* owner) {
    // A copy, so the view picked for this sheet does not carry over to the next one.
    Options sheetOptions = options;
    sheetOptions.design = design;
    page.SetNode(node);
    SheetRun run(sheetOptions, page);
    std::optional<Failure> failure = run.Build();
    if (!failure) {
        mfc::DisplayScope scope(display);
        int result = 0;
        failure = run.DoModal(result);
    }
    // A sheet can run to its end and still leave a sync error; as a Failure it reaches the same
    // warning box.
    if (!failure && !run.SyncError().empty())
        failure = Failure{kExitFileError, run.SyncError()};
    if (failure)
        QMessageBox::warning(owner, QStringLiteral("tagprops"), FromUtf8(failure->Reason()));
}

// Tries a plain save first and asks only when that was refused for a change on disk. Yes saves
// again with overwrite, and the second result replaces the first; No, the default button, leaves
// the refusal as the error handed back.
bool SavePage(const Options& options, OpenedPage& page, QWidget* owner, std::string& error) {
    std::optional<Failure> failure = page.Save(options.page);
    if (failure && page.ChangedOnDisk() &&
        QMessageBox::question(owner, QStringLiteral("tagprops"),
                              QStringLiteral("The page changed on disk since it was opened.\n\n"
                                             "Overwrite it with the changes made here?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        failure = page.Save(options.page, true);
    if (failure) {
        error = failure->Reason();
        return false;
    }
    for (const std::string& note : page.SaveNotes())
        std::cerr << "note: " << note << "\n";
    std::cout << "saved: " << options.page << std::endl;
    return true;
}

} // namespace

int RunOutlineEdit(const Options& options, mfc::Display& display) {
    OpenedPage page;
    if (auto failure = page.Read(options)) {
        std::cerr << failure->message << "\n";
        return failure->exitCode;
    }
    // Qt needs its application object before the first widget is made.
    qt::QtDisplay::EnsureApplication();
    qt::OutlineActions actions;
    // Null until the window is made below; the callbacks capture the variable by reference, so
    // they see the window once it is set.
    qt::OutlineWindow* window = nullptr;
    actions.filter = [&page](const std::string& selector, std::string& error) {
        auto nodes = ChooseElements(selector, page.Doc().Tree(), error);
        return nodes ? std::optional<std::vector<tp::tree::NodeId>>(
                           std::vector<tp::tree::NodeId>(nodes->begin(), nodes->end()))
                     : std::nullopt;
    };
    actions.openSheet = [&](tp::tree::NodeId node, bool design) {
        OpenSheet(options, page, display, node, design, window);
    };
    actions.modified = [&page] { return page.Changed(); };
    actions.changes = [&] { return page.Diff(options.page); };
    actions.save = [&](std::string& error) { return SavePage(options, page, window, error); };

    window = new qt::OutlineWindow(page.Doc().Tree(), std::filesystem::path(options.page).filename().string(),
                                   std::move(actions));
    // Closing deletes the window, and its destroyed signal ends the loop, so page outlives the
    // window that uses its tree. Without this attribute closing would only hide the window and the
    // signal would not come.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    loop.exec();
    return kExitOk;
}

} // namespace tagprops::app
