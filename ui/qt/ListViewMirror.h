#pragma once
// A list view in report view ("SysListView32"): a Qt table with the model's
// columns (captions and widths), rows, cells and selected rows. Clicking a row
// selects it as the model's click does; a double click is the model's NM_DBLCLK
// (a grid opens its in-cell editor on the cell under the pointer then). A grid's
// focused cell is Qt's current cell, and its entry row shows the grid's hint
// greyed in its empty first cell. The editors are child windows of the
// list in the model: their widgets go into the table's viewport, onto the row
// their rectangle names, whatever the rows' heights in Qt.

#include "ui/qt/MirroredWindow.h"

class QTableWidget;

namespace tagprops::qt {

class ListViewMirror : public MirroredWindow {
public:
    ListViewMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent);

    QWidget* ChildHost() const override;
    QRect MapChildRect(const QRect& modelRect) const override;

protected:
    void SyncContent() override;
    void SyncSelection() override;
    void SyncStyleDetails() override;
    void SyncGeometry() override;

private:
    QTableWidget* Table() const;
    int ModelSelectedRow() const;
    void OnSelectionChanged();
    void OnCellPressed(int row, int column);
    void OnDoubleClicked(int row, int column);
    void PlaceChildren();
    void FitLastColumn();
};

} // namespace tagprops::qt
