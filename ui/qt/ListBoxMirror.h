#pragma once
// A list box ("LISTBOX"): a single-selection Qt list whose items and current
// item are the model's; a person's pick is the model's choice (LBN_SELCHANGE
// with LBS_NOTIFY).

#include "ui/qt/MirroredWindow.h"

class QListWidget;

namespace tagprops::qt {

class ListBoxMirror : public MirroredWindow {
public:
    ListBoxMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent);

protected:
    void SyncContent() override;
    void SyncSelection() override;

private:
    QListWidget* List() const;
};

} // namespace tagprops::qt
