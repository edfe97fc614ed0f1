#pragma once
// An edit control ("EDIT"): a line edit, or a plain-text editor for
// ES_MULTILINE. Each change a person types is the model's typing (EN_UPDATE,
// EN_CHANGE); the widget then shows the text the model kept (a limit, a case
// style), with the cursor where the person left it. Read-only, password,
// digits-only and alignment styles and the model's selection are mirrored.

#include "ui/qt/MirroredWindow.h"

namespace tagprops::qt {

class EditMirror : public MirroredWindow {
public:
    EditMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent);

    void AfterInput() override;

protected:
    void SyncText() override;
    void SyncSelection() override;
    void SyncStyleDetails() override;

private:
    void OnEdited(const QString& text);
    QString WidgetText() const;

    bool m_multiLine;
    bool m_typing = false;
};

// The model's selection of an edit window (byte offsets of UTF-8 text) as
// positions in the QString of that text.
std::pair<int, int> EditSelection(HWND hEdit, const QString& text);

} // namespace tagprops::qt
