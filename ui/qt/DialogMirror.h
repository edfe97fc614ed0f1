#pragma once
// A dialog window ("#32770"): a top-level dialog (a property sheet, a dialog
// run modally) becomes a Qt dialog window whose client area is the model's
// rectangle; a child dialog (a property page) becomes a plain area inside its
// parent. Closing the Qt window is the model's WM_CLOSE, which cancels.

#include "ui/qt/MirroredWindow.h"

namespace tagprops::qt {

class DialogMirror : public MirroredWindow {
public:
    DialogMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent);

    QWidget* FocusWidget() const override { return nullptr; }

protected:
    void SyncText() override;
};

} // namespace tagprops::qt
