#pragma once
// The style editor's dialog: the common properties of an inline style grouped as a web author expects
// them, and the resulting CSS text, which may be edited as text too. Each field edits one declaration;
// declarations without a field, and those the user leaves alone, stay as they were written.

#include "host/design/CssDeclarationList.h"
#include "platform/mfc/Dialog.h"

#include <functional>

class CStyleEditorDialog final : public CDialog {
public:
    // changed: told after every edit of the style.
    CStyleEditorDialog(std::string cssText, std::function<void()> changed);

    [[nodiscard]] std::string CssText() const { return m_declarations.Text(); }

    // The dialog's layout, for the layout checks.
    static const mfc::DialogTemplate& Template();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FieldChanged(int id, bool selectionChanged);
    void TextChanged();
    void ShowFields();
    void ShowText();
    [[nodiscard]] CString FieldText(int id, bool selectionChanged) const;

    tp::design::CssDeclarationList m_declarations;
    std::function<void()> m_changed;
    int m_nUpdating = 0;
};
