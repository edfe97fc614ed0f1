#pragma once
// A button ("BUTTON"): a push button, a check box (two or three states), a
// radio button, or a group box frame. Qt never changes a check state on its own:
// a click becomes the model's click, and the widget shows the state the model
// then has (an automatic box advances, a radio button checks itself and clears
// its group). The mnemonic shortcuts are the input router's, not Qt's.

#include "ui/qt/MirroredWindow.h"

namespace tagprops::qt {

class ButtonMirror : public MirroredWindow {
public:
    ButtonMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent);

    enum class Kind { Push, Check, Radio, Group };
    Kind GetKind() const { return m_kind; }
    bool IsBackdrop() const override { return m_kind == Kind::Group; }
    QWidget* FocusWidget() const override { return m_kind == Kind::Group ? nullptr : m_widget.data(); }

protected:
    void SyncText() override;
    void SyncCheck() override;
    void SyncStyleDetails() override;

private:
    void OnClicked();

    Kind m_kind;
};

} // namespace tagprops::qt
