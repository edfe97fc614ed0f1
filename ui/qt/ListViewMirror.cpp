/*
 * Shows a list view or grid of the model as a QTableWidget and hands selections, cell presses and
 * double clicks back through Deliver. The Sync methods pull geometry, styles, cells and selection
 * from the model by messages and through CListCtrl, and through IGridAutomation where the window
 * offers it. Child windows such as cell editors live in the table's viewport, and MapChildRect
 * converts their rectangles from the model's row heights to Qt's. Whatever moves the cells, a
 * content sync or scrolling, must therefore be followed by PlaceChildren. The widget's cells may
 * show a hint, so the model stays the source for cell text.
 */
#include "ui/qt/ListViewMirror.h"

#include "platform/mfc/HeadlessDisplay.h"
#include "platform/mfc/ListCtrl.h"
#include "platform/mfc/Wnd.h"
#include "ui/qt/FontMapper.h"
#include "ui/qt/WindowMirror.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>

namespace tagprops::qt {
namespace {

// Double clicks on the rows, seen before Qt's item view reinterprets them (a
// click that changed the model's selection may make Qt treat the second click
// as a new press).
class DoubleClickFilter : public QObject {
public:
    // The table is the filter's parent and deletes it, so the table pointer lasts as long as the
    // filter needs it.
    DoubleClickFilter(QTableWidget* table, std::function<void(int, int)> onDoubleClick)
        : QObject(table), m_table(table), m_onDoubleClick(std::move(onDoubleClick)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick) {
            return false;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The filter sits on the viewport, so the mouse position is already in the coordinates
        // that indexAt expects.
        const QModelIndex index = m_table->indexAt(mouse->position().toPoint());
        if (mouse->button() != Qt::LeftButton || !index.isValid()) {
            return false;
        }
        m_onDoubleClick(index.row(), index.column());
        // Returning true keeps the event from the table, so the double click is handled once.
        return true;
    }

private:
    QTableWidget* m_table;
    std::function<void(int, int)> m_onDoubleClick;
};

CListCtrl* ListOf(HWND hWnd) {
    return dynamic_cast<CListCtrl*>(CWnd::FromHandle(hWnd));
}

// Null for a list without the grid interface; callers then fall back to no entry row and focused
// column 0.
const mfc::IGridAutomation* GridOf(HWND hWnd) {
    return dynamic_cast<const mfc::IGridAutomation*>(CWnd::FromHandlePermanent(hWnd));
}

// A cell shows the model's text, or greyed, the grid's hint in the empty
// first cell of its entry row.
void ShowCell(QTableWidgetItem& item, const QString& text, const QString& hint) {
    const bool hinted = text.isEmpty() && !hint.isEmpty();
    const QString shown = hinted ? hint : text;
    if (item.text() != shown) {
        item.setText(shown);
    }
    // The user role remembers whether the cell is styled as a hint. An unset value reads as false,
    // so a new cell with ordinary text keeps its default style and ends here.
    if (item.data(Qt::UserRole).toBool() == hinted) {
        return;
    }
    item.setData(Qt::UserRole, hinted);
    QFont font = item.font();
    font.setItalic(hinted);
    item.setFont(font);
    if (hinted) {
        item.setForeground(QPalette().brush(QPalette::Disabled, QPalette::Text));
    } else {
        // An empty value removes the grey override, so the cell follows the table's palette again.
        item.setData(Qt::ForegroundRole, QVariant());
    }
}

} // namespace

ListViewMirror::ListViewMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent)
    : MirroredWindow(mirror, hWnd) {
    auto* table = new QTableWidget(parent);
    table->setFocusPolicy(Qt::StrongFocus);
    // Editing happens in the model's own child windows laid over the cells, so Qt must not open an
    // editor of its own.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab is the model's (the dialog manager's, or a cell editor's). Qt's own
    // tab navigation would also move the current cell when a focused editor
    // hides (a chooser's dialog ending the edit), behind the model's back.
    table->setTabKeyNavigation(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Column widths are the model's: its editors are placed by them.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setStretchLastSection(false);
    // A move to another row changes the selection. A press on another cell of the selected row
    // does not, because whole rows are selected, so cellPressed covers that case.
    QObject::connect(table, &QTableWidget::itemSelectionChanged, table, [this] { OnSelectionChanged(); });
    QObject::connect(table, &QTableWidget::cellPressed, table,
                     [this](int row, int column) { OnCellPressed(row, column); });
    table->viewport()->installEventFilter(
        new DoubleClickFilter(table, [this](int row, int column) { OnDoubleClicked(row, column); }));
    // MapChildRect depends on the scroll positions, so each scroll has to place the children
    // again.
    QObject::connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, table,
                     [this] { PlaceChildren(); });
    QObject::connect(table->verticalScrollBar(), &QScrollBar::valueChanged, table,
                     [this] { PlaceChildren(); });
    SetWidget(table);
}

QTableWidget* ListViewMirror::Table() const {
    return static_cast<QTableWidget*>(m_widget.data());
}

// Children belong to the viewport, so that they share the cells' coordinates and are clipped with
// them below the header.
QWidget* ListViewMirror::ChildHost() const {
    return Table() ? Table()->viewport() : nullptr;
}

// Finds the row a model rectangle starts in and moves it to the same row in Qt. With the model's
// first row at 20, rows of 17 and Qt rows of 24, an editor at top 54 lies in row (54 - 20) / 17 =
// 2 and lands at 48 when unscrolled. Its height of 17 becomes 24, and a combo box 100 high becomes
// 107.
QRect ListViewMirror::MapChildRect(const QRect& modelRect) const {
    QTableWidget* table = Table();
    if (!table) {
        return modelRect;
    }
    // LVM_GETITEMRECT reads the wanted part from the left member; zero is LVIR_BOUNDS, the whole
    // row.
    RECT first{};
    const bool hasRows = ::SendMessage(m_hWnd, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first)) != 0;
    const int modelTop = hasRows ? first.top : 0;
    // At least 1, because the height is a divisor below.
    const int modelRowHeight = hasRows ? std::max(1, static_cast<int>(first.bottom - first.top)) : 1;
    const int x = modelRect.left() - table->horizontalScrollBar()->value();
    // Without rows on both sides there is nothing to scale by, so the rectangle is only shifted.
    if (!hasRows || table->rowCount() == 0) {
        return QRect(x, modelRect.top() - modelTop, modelRect.width(), modelRect.height());
    }
    // A rectangle above the first row or below the last is tied to the nearest row, and the offset
    // keeps the remaining distance. With three rows in the example above, a top of 71 gives row 2
    // and offset 17.
    const int row = std::clamp((modelRect.top() - modelTop) / modelRowHeight, 0, table->rowCount() - 1);
    const int offset = modelRect.top() - (modelTop + row * modelRowHeight);
    const int rowHeight = table->rowHeight(row);
    // An editor one model row high fills the Qt row; a taller one (a combo box's list) keeps its height.
    const int height =
        modelRect.height() <= modelRowHeight ? rowHeight : modelRect.height() - modelRowHeight + rowHeight;
    return QRect(x, table->rowViewportPosition(row) + offset, modelRect.width(), height);
}

void ListViewMirror::PlaceChildren() {
    if (m_dead) {
        return;
    }
    for (HWND child : mfc::ChildWindows(m_hWnd)) {
        // A child window without a mirror is skipped.
        if (MirroredWindow* mirror = m_mirror.Find(child)) {
            mirror->Sync(WindowChange::Position);
        }
    }
}

// The base class goes first, because the viewport width that FitLastColumn reads depends on the
// table's size.
void ListViewMirror::SyncGeometry() {
    MirroredWindow::SyncGeometry();
    if (QTableWidget* table = Table()) {
        const QFontMetrics metrics(table->font());
        RECT first{};
        // Used when the list has no row to measure. The section size below is the larger of the
        // model's row and the font height plus 8: a row of 17 and a font of 16 give 24.
        int modelRowHeight = 17;
        if (::SendMessage(m_hWnd, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first))) {
            modelRowHeight = first.bottom - first.top;
        }
        // Rows tall enough for the font and for an in-cell editor.
        table->verticalHeader()->setDefaultSectionSize(std::max(modelRowHeight, metrics.height() + 8));
        table->verticalHeader()->setMinimumSectionSize(1);
        // SyncContent switches the scroll bar off exactly when the columns are fitted, so the
        // policy doubles as that mark here. A new table size may call for a new trim.
        if (table->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            FitLastColumn();
        }
    }
}

// Takes the overrun from the last column: widths of 100, 100 and 98 in a viewport of 296 leave it
// 96. It only narrows, down to 0 at the least; SyncContent brings back the model's width.
void ListViewMirror::FitLastColumn() {
    QTableWidget* table = Table();
    const int columns = table ? table->columnCount() : 0;
    if (columns == 0) {
        return;
    }
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        total += table->columnWidth(c);
    }
    const int room = table->viewport()->width();
    if (total > room) {
        table->setColumnWidth(columns - 1, std::max(0, table->columnWidth(columns - 1) - (total - room)));
    }
}

void ListViewMirror::SyncStyleDetails() {
    QTableWidget* table = Table();
    if (!table) {
        return;
    }
    const DWORD style = Style();
    table->horizontalHeader()->setVisible(!(style & LVS_NOCOLUMNHEADER));
    table->setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                    : QAbstractItemView::ExtendedSelection);
    // Grid lines are an extended list view style, which the ordinary window style does not
    // contain.
    const auto extended = static_cast<DWORD>(::SendMessage(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    table->setShowGrid((extended & LVS_EX_GRIDLINES) != 0);
}

// Works in a fixed order: columns and their widths, row count, scroll bar policy, cells, and last
// the child windows, whose places depend on all of these. Existing items are reused and only
// created where a header or cell has none.
void ListViewMirror::SyncContent() {
    QTableWidget* table = Table();
    CListCtrl* list = ListOf(m_hWnd);
    if (!table || !list) {
        return;
    }
    const int columns = list->GetColumnCount();
    const int rows = list->GetItemCount();
    if (table->columnCount() != columns) {
        table->setColumnCount(columns);
    }
    for (int c = 0; c < columns; ++c) {
        char caption[256] = {};
        LVCOLUMN column;
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.pszText = caption;
        column.cchTextMax = sizeof caption;
        list->GetColumn(c, &column);
        QTableWidgetItem* header = table->horizontalHeaderItem(c);
        if (!header) {
            header = new QTableWidgetItem;
            table->setHorizontalHeaderItem(c, header);
        }
        if (header->text() != FromModel(caption)) {
            header->setText(FromModel(caption));
        }
        const Qt::Alignment alignment = column.fmt == LVCFMT_RIGHT    ? Qt::AlignRight
                                        : column.fmt == LVCFMT_CENTER ? Qt::AlignHCenter
                                                                      : Qt::AlignLeft;
        header->setTextAlignment(alignment | Qt::AlignVCenter);
        // Also undoes an earlier trim of the last column, so the total below starts from the
        // model's widths.
        if (table->columnWidth(c) != column.cx) {
            table->setColumnWidth(c, std::max(0, column.cx));
        }
    }
    if (table->rowCount() != rows) {
        table->setRowCount(rows);
    }
    // Columns fitted to the list by the model fit without a scroll bar; the
    // frame Qt draws inside the list's rectangle is not the model's to know, so
    // the last column gives up those pixels (else a click on it scrolls the
    // table sideways and the cells no longer lie under their editors).
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        total += table->columnWidth(c);
    }
    // The model's full width is the measure, not the viewport's. Columns adding up to 300 in a
    // list 300 wide count as fitted although Qt's frame leaves less room; columns adding up to 420
    // get a scroll bar when needed.
    const bool fitted = total <= ModelRect().width();
    table->setHorizontalScrollBarPolicy(fitted ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (fitted) {
        FitLastColumn();
    }
    const mfc::IGridAutomation* grid = GridOf(m_hWnd);
    // Row -1 matches no row in the loop, so a plain list shows no hint.
    const int entryRow = grid ? grid->EntryRow() : -1;
    const QString hint = grid ? FromModel(grid->EntryRowHint()) : QString();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            QTableWidgetItem* item = table->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                // The flags leave out editing; the table owns the item once it is set.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                table->setItem(r, c, item);
            }
            ShowCell(*item, FromModel(list->GetItemText(r, c).View()),
                     r == entryRow && c == 0 ? hint : QString());
        }
    }
    PlaceChildren();
}

// The search starts before the first row and gives the first selected one, or -1 when none is
// selected.
int ListViewMirror::ModelSelectedRow() const {
    return static_cast<int>(::SendMessage(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Expects SyncContent to have filled the cells: the first cell speaks for its row, and a row
// without one is skipped. Only rows that differ from the model are touched.
void ListViewMirror::SyncSelection() {
    QTableWidget* table = Table();
    if (!table) {
        return;
    }
    const int rows = table->rowCount();
    for (int r = 0; r < rows; ++r) {
        const bool selected =
            (::SendMessage(m_hWnd, LVM_GETITEMSTATE, static_cast<WPARAM>(r), LVIS_SELECTED) &
             LVIS_SELECTED) != 0;
        QTableWidgetItem* item = table->item(r, 0);
        if (item && item->isSelected() != selected) {
            // The range spans all columns, since the table selects whole rows. Going through the
            // selection model leaves the other rows and the current cell as they are.
            const QItemSelection selection(table->model()->index(r, 0),
                                           table->model()->index(r, std::max(0, table->columnCount() - 1)));
            table->selectionModel()->select(selection, selected ? QItemSelectionModel::Select
                                                                : QItemSelectionModel::Deselect);
        }
    }
    const int focused =
        static_cast<int>(::SendMessage(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    const mfc::IGridAutomation* grid = GridOf(m_hWnd);
    // The inner maximum keeps the upper bound from falling below 0 in a table without columns,
    // which clamp does not allow.
    const int column = std::clamp(grid ? grid->FocusedColumn() : 0, 0, std::max(0, table->columnCount() - 1));
    if (focused >= 0 && focused < rows &&
        (table->currentRow() != focused || table->currentColumn() != column)) {
        // NoUpdate moves the current cell without changing the selection, because the model keeps
        // focus and selection apart.
        table->selectionModel()->setCurrentIndex(table->model()->index(focused, column),
                                                 QItemSelectionModel::NoUpdate);
    }
}

void ListViewMirror::OnSelectionChanged() {
    QTableWidget* table = Table();
    if (!AcceptsInput() || !table) {
        return;
    }
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    // An emptied selection is not passed on to the model.
    if (ranges.isEmpty()) {
        return;
    }
    const int row = ranges.front().topRow();
    // When the model already has this row selected there is nothing to tell it. This also stops
    // the echo of a selection that SyncSelection has just copied.
    if (row == ModelSelectedRow()) {
        return;
    }
    const HWND hWnd = m_hWnd;
    // Qt gives column -1 when there is no current cell; the first column is used then.
    const int column = std::max(0, table->currentColumn());
    Deliver([hWnd, row, column] { return mfc::SelectListRow(hWnd, row, column); });
}

void ListViewMirror::OnCellPressed(int row, int column) {
    // A click on another cell of the selected row only moves the focused cell.
    const mfc::IGridAutomation* grid = GridOf(m_hWnd);
    // A press on a different row is left to OnSelectionChanged, and a list without the grid
    // interface has no focused cell to move.
    if (!AcceptsInput() || row != ModelSelectedRow() || !grid || grid->FocusedColumn() == column) {
        return;
    }
    const HWND hWnd = m_hWnd;
    Deliver([hWnd, row, column] { return mfc::SelectListRow(hWnd, row, column); });
}

// Selects the cell first and then sends the parent the NM_DBLCLK notification that a list view
// sends, so the handler finds the clicked row selected.
void ListViewMirror::OnDoubleClicked(int row, int column) {
    if (!AcceptsInput()) {
        return;
    }
    const HWND hWnd = m_hWnd;
    Deliver([hWnd, row, column] {
        // A refused selection ends the double click, and its reason goes back to Deliver.
        if (mfc::InputResult selected = mfc::SelectListRow(hWnd, row, column); !selected) {
            return selected;
        }
        HWND parent = ::GetParent(hWnd);
        // Selecting a row can run the dialog's handlers, which may destroy the list, so the window
        // is checked again before the notification.
        if (!::IsWindow(hWnd) || !parent) {
            return mfc::InputResult::Ok();
        }
        NMITEMACTIVATE activate;
        activate.hdr.hwndFrom = hWnd;
        activate.hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(hWnd));
        activate.hdr.code = NM_DBLCLK;
        activate.iItem = row;
        activate.iSubItem = column;
        ::SendMessage(parent, WM_NOTIFY, activate.hdr.idFrom, reinterpret_cast<LPARAM>(&activate));
        return mfc::InputResult::Ok();
    });
}

} // namespace tagprops::qt
