#pragma once
// A combo box ("COMBOBOX"): a Qt combo box, editable for CBS_DROPDOWN and
// CBS_SIMPLE, as tall as a closed combo box (the model's rectangle includes the
// dropped list). Opening the list is the model's CB_SHOWDROPDOWN (a combo box
// may fill its list then), picking an item is the model's choice (CBN_SELCHANGE,
// CBN_SELENDOK), typing goes into the model's edit part. The edit part has no
// widget of its own: it is the Qt combo box's line edit, which shows bullets while
// the edit part is masked (ES_PASSWORD, set by EM_SETPASSWORDCHAR).

#include "ui/qt/MirroredWindow.h"

class QComboBox;

namespace tagprops::qt {

class ComboBoxMirror : public MirroredWindow {
public:
    ComboBoxMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent);

    std::unique_ptr<MirroredWindow> MakeChildPart(HWND child) override;
    void AfterInput() override;

    // Called by the edit part when its text, selection or style changed.
    void SyncEditPart();
    // A colour list (mfc::IItemSwatches) shows a swatch beside each colour's name.
    void ShowSwatches();

protected:
    void SyncText() override;
    void SyncContent() override;
    void SyncSelection() override;
    void SyncGeometry() override;
    void SyncStyleDetails() override;

private:
    QComboBox* Combo() const;
    bool IsEditable() const;
    // The model's edit part's read-only and password styles on Qt's line edit.
    void SyncEditPartStyle();
    void OnActivated(int index);
    void OnTyped(const QString& text);
    void OnPopupShown();
    void OnPopupHidden();

    bool m_typing = false;
    bool m_picked = false;
};

} // namespace tagprops::qt
