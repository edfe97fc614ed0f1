// Draws the page outline of a page offscreen and saves it as PNGs: the tree
// with an element chosen and its source, the tree filtered by a selector, and
// the "Show changes" view after an edit of that element.
//
//   tagprops_outline_screenshots OUT_DIR PAGE SELECTOR FILTER ATTRIBUTE VALUE

#include "app/ElementChoice.h"
#include "app/UnifiedDiff.h"
#include "host/tree/PageTree.h"
#include "ui/qt/OutlineModel.h"
#include "ui/qt/OutlineWindow.h"
#include "ui/qt/QtDisplay.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Loads PAGE into a page tree, opens an outline window on it and drives the window from state to
// state, grabbing a picture at each. The window, its action callbacks and the direct edit share
// one tree, and the text read at the start stays the baseline for what counts as changed. The
// element is looked up once and kept as a node id, which serves again after filtering and editing.
// The exit code is 2 for wrong usage or no matching element, 1 if a picture could not be saved,
// else 0.
int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s OUT_DIR PAGE SELECTOR FILTER ATTRIBUTE VALUE\n", argv[0]);
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt reads the platform name when the application is made, so the variable has to be set
    // first; a value already in the environment is kept.
    tagprops::qt::QtDisplay::EnsureApplication();
    const QString outDir = argv[1];
    // Binary mode keeps the line ends as they are, since the saved tree is compared with this text
    // byte for byte.
    std::ifstream in(argv[2], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string original = text.str();
    tp::tree::PageTree tree(original, tp::tree::Markup::Html);

    tagprops::qt::OutlineActions actions;
    actions.filter = [&tree](const std::string& selector, std::string& error) {
        auto nodes = tagprops::app::ChooseElements(selector, tree, error);
        return nodes ? std::optional<std::vector<tp::tree::NodeId>>(
                           std::vector<tp::tree::NodeId>(nodes->begin(), nodes->end()))
                     : std::nullopt;
    };
    actions.modified = [&] { return tree.save() != original; };
    actions.changes = [&] {
        return tagprops::app::UnifiedDiff(original, tree.save(), "index.html", "index.html");
    };
    tagprops::qt::OutlineWindow window(tree, "index.html", actions);
    window.show();

    int failures = 0;
    auto save = [&](QWidget& widget, const char* name) {
        // Pending layout and paint events are handled first, so the picture shows the window's
        // current state.
        QApplication::processEvents();
        const QString file = QDir(outDir).filePath(name);
        if (!widget.grab().save(file)) {
            std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
            ++failures;
            return;
        }
        std::printf("%s\n", qPrintable(file));
    };

    std::string error;
    auto chosen = tagprops::app::ChooseElements(argv[3], tree, error);
    if (!chosen || chosen->empty()) {
        std::fprintf(stderr, "no element for %s: %s\n", argv[3], error.c_str());
        return 2;
    }
    const tp::tree::NodeId node = chosen->front();
    QModelIndex index = window.Model()->IndexOf(node);
    // The walk starts at the parent, so the element's ancestors are opened but not the element
    // itself; a top row has no valid parent, which ends it.
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        window.Tree()->expand(up);
    window.Tree()->setCurrentIndex(index);
    window.Tree()->scrollTo(index);
    save(window, "outline-0-tree.png");

    window.FilterBox()->setText(argv[4]);
    window.ApplyFilter();
    save(window, "outline-1-filter.png");

    window.FilterBox()->clear();
    window.ApplyFilter();
    tree.setAttribute(node, argv[5], argv[6]);
    // The attribute was set on the tree directly, not through the window, so the window has to be
    // told; the index is then looked up afresh.
    window.Refresh();
    window.Tree()->setCurrentIndex(window.Model()->IndexOf(node));
    save(window, "outline-2-modified.png");
    // Queued before ShowChanges, because that call blocks in the modal dialog; the timer fires in
    // the dialog's event loop and closes it, which lets the call return.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            save(*dialog, "outline-3-changes.png");
            dialog->reject();
        }
    });
    window.ShowChanges();
    return failures ? 1 : 0;
}
