#pragma once
// A tree view ("SysTreeView32"): a Qt tree whose items, open items and current
// item are the model's; a person's click on an item or its button is the
// model's click (TVN_SELCHANGING and TVN_SELCHANGED by the mouse, or the
// expansion notifications).

#include "ui/qt/MirroredWindow.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace tagprops::qt {

class TreeViewMirror : public MirroredWindow {
public:
    TreeViewMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent);

protected:
    void SyncContent() override;
    void SyncSelection() override;

private:
    QTreeWidget* Tree() const;
    void Expanded(QTreeWidgetItem* item, bool expanded);
};

} // namespace tagprops::qt
