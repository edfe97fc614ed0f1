/*
 * Shows the elements of a page in a tree beside the source of the current one, with a selector
 * filter above. The window only reads the page tree; opening a sheet, saving, matching a selector
 * and listing changes go through the callbacks in m_actions, each tested before its call because
 * it may be unset. A change of the current row refills the source pane. After a sheet has been
 * open, Refresh reads the rows again, finds the element by its node id and updates the title.
 * Closing asks about unsaved changes and can be stopped there.
 */
#include "ui/qt/OutlineWindow.h"

#include "host/tree/PageTree.h"
#include "ui/qt/OutlineModel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace tagprops::qt {

namespace {

// The source pane shows this much of an element at most: a BODY of a 20 MB
// page would take longer to lay out than the window to open.
constexpr std::size_t kSourceShown = 256 * 1024;

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The tree is kept by reference, here and in the model, so it must outlive the window. The widgets
// and the model have the window as parent, and Qt deletes them with it.
OutlineWindow::OutlineWindow(const tp::tree::PageTree& tree, std::string pageName, OutlineActions actions,
                             QWidget* parent)
    : QWidget(parent), m_pageTree(tree), m_pageName(std::move(pageName)), m_actions(std::move(actions)) {
    m_model = new OutlineModel(tree, this);

    m_filter = new QLineEdit(this);
    m_filter->setPlaceholderText(
        QStringLiteral("Filter by selector, e.g. img[alt] or td:nth(2); Enter applies"));
    m_filter->setAccessibleName(QStringLiteral("Filter"));
    m_filterState = new QLabel(this);
    m_design = new QCheckBox(QStringLiteral("&Design view"), this);
    m_design->setToolTip(QStringLiteral("Open the property sheet on the design view instead of the source"));
    auto* changes = new QPushButton(QStringLiteral("Show &changes"), this);
    auto* save = new QPushButton(QStringLiteral("&Save"), this);

    m_tree = new QTreeView(this);
    m_tree->setModel(m_model);
    m_tree->setUniformRowHeights(true); // rows are not measured one by one
    m_tree->setAllColumnsShowFocus(true);
    m_tree->header()->setStretchLastSection(false);
    // Fixed widths: measuring the rows would read every expanded element.
    m_tree->header()->setSectionResizeMode(OutlineModel::NamesColumn, QHeaderView::Stretch);
    const int digit = m_tree->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Widths are counted in digits of the tree's font: with a digit 7 pixels wide, the tag column
    // gets 154 pixels and the line column 56.
    m_tree->setColumnWidth(OutlineModel::TagColumn, 22 * digit);
    m_tree->setColumnWidth(OutlineModel::LineColumn, 8 * digit);
    m_tree->setAccessibleName(QStringLiteral("Elements"));
    m_tree->installEventFilter(this);

    m_source = new QPlainTextEdit(this);
    m_source->setReadOnly(true);
    m_source->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_source->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_source->setAccessibleName(QStringLiteral("Source"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("&Filter:"), this));
    // The buddy makes Alt+F move the focus to the filter field. The cast relies on the label being
    // the first item of the row, so nothing may be added before it.
    static_cast<QLabel*>(top->itemAt(0)->widget())->setBuddy(m_filter);
    top->addWidget(m_filter, 1);
    top->addWidget(m_filterState);
    top->addWidget(m_design);
    top->addWidget(changes);
    top->addWidget(save);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tree);
    splitter->addWidget(m_source);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);

    connect(m_filter, &QLineEdit::returnPressed, this, &OutlineWindow::ApplyFilter);
    connect(m_tree, &QTreeView::activated, this, [this](const QModelIndex&) { OpenCurrent(); });
    // The selection model exists only since setModel above, and another setModel call would
    // replace it and lose this connection.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowSource(); });
    connect(changes, &QPushButton::clicked, this, &OutlineWindow::ShowChanges);
    connect(save, &QPushButton::clicked, this, &OutlineWindow::Save);
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, &OutlineWindow::Save);

    resize(960, 640);
    // Done after the connections, so that making the first row current already fills the source
    // pane. On a page without tags the index is invalid and no row becomes current.
    m_tree->setCurrentIndex(m_model->index(0, 0));
    m_tree->expand(m_model->index(0, 0));
    m_tree->setFocus();
    UpdateTitle();
}

OutlineWindow::~OutlineWindow() = default;

void OutlineWindow::OpenCurrent() {
    const tp::tree::NodeId node = m_model->NodeOf(m_tree->currentIndex());
    if (node == tp::tree::kNoNode || !m_actions.openSheet)
        return;
    // The node id is held across the call, not the index, because the model reset in Refresh makes
    // earlier indexes invalid. If the element is gone afterwards, IndexOf gives an invalid index
    // and no row is current.
    m_actions.openSheet(node, m_design->isChecked());
    Refresh();
    m_tree->setCurrentIndex(m_model->IndexOf(node));
}

void OutlineWindow::Refresh() {
    // Read before the reset, which clears the view's current index. Only the way to this element
    // is opened again below; other branches come back collapsed.
    const tp::tree::NodeId current = m_model->NodeOf(m_tree->currentIndex());
    m_model->Refresh();
    QModelIndex index = m_model->IndexOf(current);
    if (index.isValid()) {
        // The ancestors open again, so the element is where it was.
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            m_tree->expand(up);
        m_tree->setCurrentIndex(index);
    }
    // Needed besides the currentChanged signal: a reset selection model does not send it, so when
    // the element is gone this call is what empties the pane.
    ShowSource();
    UpdateTitle();
}

void OutlineWindow::ApplyFilter() {
    const std::string text = m_filter->text().trimmed().toStdString();
    if (text.empty()) {
        m_model->SetFilter(std::nullopt);
        m_filterState->clear();
    } else {
        std::string error;
        auto nodes = m_actions.filter ? m_actions.filter(text, error) : std::nullopt;
        // After a failed match the rows and the focus stay as they were, so the selector can be
        // corrected in place; the reason is in the tooltip.
        if (!nodes) {
            m_filterState->setText(QStringLiteral("bad selector"));
            m_filterState->setToolTip(FromUtf8(error));
            return;
        }
        // The count is read before the vector moves into the model. No match is not an error: it
        // shows "0 found" over an empty tree, and the ShowSource call below clears the pane.
        m_filterState->setText(QStringLiteral("%1 found").arg(nodes->size()));
        m_filterState->setToolTip({});
        m_model->SetFilter(std::move(nodes));
    }
    m_tree->setCurrentIndex(m_model->index(0, 0));
    m_tree->setFocus();
    ShowSource();
}

void OutlineWindow::ShowSource() {
    const tp::tree::NodeId node = m_model->NodeOf(m_tree->currentIndex());
    // A node id can outlast the element's place in the page, so attachment is checked before the
    // source is read.
    if (node == tp::tree::kNoNode || !m_pageTree.isAttached(node)) {
        m_source->clear();
        return;
    }
    std::string source = m_pageTree.outerSource(node);
    // The limit is in bytes: an element of 300000 bytes is cut to 262144, and the ellipsis on a
    // new line marks the cut. The whole source is still built first; the limit spares only the
    // layout.
    if (source.size() > kSourceShown) {
        source.resize(kSourceShown);
        source += "\n…";
    }
    m_source->setPlainText(FromUtf8(source));
}

void OutlineWindow::UpdateTitle() {
    const bool modified = m_actions.modified && m_actions.modified();
    // Both values go into one arg call, which fills the places in a single pass, so a "%2" inside
    // a page name is not taken for a placeholder. A modified index.jsp reads "index.jsp* —
    // tagprops".
    setWindowTitle(QStringLiteral("%1%2 — tagprops").arg(FromUtf8(m_pageName), modified ? "*" : ""));
}

// The result tells closeEvent whether the window may go: false means that nothing was saved,
// either for want of a callback or because of the error just shown.
bool OutlineWindow::Save() {
    if (!m_actions.save)
        return false;
    std::string error;
    if (!m_actions.save(error)) {
        QMessageBox::warning(this, QStringLiteral("tagprops"), FromUtf8(error));
        return false;
    }
    UpdateTitle();
    return true;
}

void OutlineWindow::ShowChanges() {
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Changes to %1").arg(FromUtf8(m_pageName)));
    auto* text = new QPlainTextEdit(&dialog);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setObjectName(QStringLiteral("changes"));
    const std::string diff = m_actions.changes ? m_actions.changes() : std::string();
    text->setPlainText(diff.empty() ? QStringLiteral("No changes.") : FromUtf8(diff));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The Close button has the reject role, so it reports through rejected and not accepted. exec
    // returns after that, and the dialog on the stack takes its child widgets with it.
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog.resize(720, 480);
    dialog.exec();
}

void OutlineWindow::closeEvent(QCloseEvent* event) {
    if (!m_actions.modified || !m_actions.modified()) {
        event->accept();
        return;
    }
    auto answer = QMessageBox::question(
        this, QStringLiteral("tagprops"),
        QStringLiteral("%1 has changes that are not saved. Save them?").arg(FromUtf8(m_pageName)),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Cancel and a failed save both keep the window open, so the edits are not lost after an
    // error. Discard, like a save that worked, falls through to accept.
    if (answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !Save())) {
        event->ignore();
        return;
    }
    event->accept();
}

bool OutlineWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_tree || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The tree takes Ctrl+S for its type-ahead before the window's shortcut sees it.
    if (key->matches(QKeySequence::Save)) {
        Save();
        return true;
    }
    // Escape in the tree clears a filter, as it does in a search box.
    if (key->key() == Qt::Key_Escape && m_model->Filtered()) {
        // Clearing the field in code sends no returnPressed, so ApplyFilter is called directly;
        // with the empty text it brings back the whole tree and makes its first row current.
        m_filter->clear();
        ApplyFilter();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tagprops::qt
