#pragma once
// A static control ("STATIC"): a label drawn as Windows draws it (aligned,
// wrapped at blanks unless SS_LEFTNOWORDWRAP or SS_SIMPLE, '&' marking the
// mnemonic unless SS_NOPREFIX), or an etched line or frame. Labels take no
// focus and let clicks through to what is below.

#include "ui/qt/MirroredWindow.h"

namespace tagprops::qt {

class StaticMirror : public MirroredWindow {
public:
    StaticMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent);

    QWidget* FocusWidget() const override { return nullptr; }
    // The text flags the label is drawn with, for layout checks.
    static int TextFlags(DWORD style);

protected:
    void SyncText() override;
    void SyncStyleDetails() override;
};

} // namespace tagprops::qt
