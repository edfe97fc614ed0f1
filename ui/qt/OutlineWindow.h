#pragma once
// The page outline: the element tree of a page beside the source of the
// selected element, a filter box that takes the program's selectors, and the
// view the property sheet opens on (design or source). Enter or a double click
// opens the element's sheet; after it the tree and source are read again and
// the title shows the page as modified until Ctrl+S saves it. "Show changes"
// shows the pending edits as a unified diff; closing with unsaved changes asks.
//
// The window knows the page tree and nothing of the sheet or the file: what it
// does with them comes from the program as callbacks.

#include "host/tree/Node.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeView;

namespace tp::tree {
class PageTree;
}

namespace tagprops::qt {

class OutlineModel;

struct OutlineActions {
    // The nodes a selector matches; nullopt with the reason when it is no selector.
    std::function<std::optional<std::vector<tp::tree::NodeId>>(const std::string& selector,
                                                               std::string& error)>
        filter;
    // Opens the element's property sheet (modal) on the design view or the source.
    std::function<void(tp::tree::NodeId node, bool design)> openSheet;
    // Whether the page differs from its file.
    std::function<bool()> modified;
    // The unified diff of the pending edits.
    std::function<std::string()> changes;
    // Saves the page; false with the reason shown to the user.
    std::function<bool(std::string& error)> save;
};

class OutlineWindow : public QWidget {
public:
    OutlineWindow(const tp::tree::PageTree& tree, std::string pageName, OutlineActions actions,
                  QWidget* parent = nullptr);
    ~OutlineWindow() override;

    QTreeView* Tree() const { return m_tree; }
    QLineEdit* FilterBox() const { return m_filter; }
    QPlainTextEdit* Source() const { return m_source; }
    QCheckBox* DesignView() const { return m_design; }
    OutlineModel* Model() const { return m_model; }

    // Opens the sheet of the current element (Enter, double click).
    void OpenCurrent();
    // Ctrl+S: false when the save failed (the reason was shown).
    bool Save();
    // The "Show changes" dialog (modal).
    void ShowChanges();
    // Applies the filter box (Enter in it); an empty box shows the whole tree.
    void ApplyFilter();
    // Reads the tree, the source and the title again, keeping the current element.
    void Refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSource();
    void UpdateTitle();

    const tp::tree::PageTree& m_pageTree;
    std::string m_pageName;
    OutlineActions m_actions;
    OutlineModel* m_model = nullptr;
    QTreeView* m_tree = nullptr;
    QLineEdit* m_filter = nullptr;
    QLabel* m_filterState = nullptr;
    QPlainTextEdit* m_source = nullptr;
    QCheckBox* m_design = nullptr;
};

} // namespace tagprops::qt
