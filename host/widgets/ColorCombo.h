#pragma once
// A drop-down list of colours: an optional default entry (no colour), the
// sixteen HTML colour names, the custom colours met so far, and "Custom...",
// which asks the display's colour chooser for another one. Values are colour
// names or hexadecimal "#RRGGBB"; a value that is neither is shown as it is and
// kept, so that a colour the list does not know is not lost.

#include "platform/mfc/ComboBox.h"

class CColorCombo : public CComboBox, public mfc::IItemSwatches {
    DECLARE_DYNAMIC(CColorCombo)

public:
    CColorCombo() = default;

    // Makes text the first entry, standing for no colour (GetCurrentString gives "").
    void SetDefaultEntry(const char* text);

    // The colour shown: its name, its hexadecimal text, or "" for the default entry.
    CString GetCurrentString();
    // Selects the colour: a name (ignoring case), a hexadecimal colour (shown by
    // its name when it has one), "" for the default entry; any other text becomes
    // an entry of its own.
    void SetCurrentString(const char* value);

    // The colour's name when a hexadecimal colour ("#FF0000", "ff0000") is one
    // of the sixteen, the canonical spelling of a name; otherwise value itself.
    static CString NameFromHex(const char* value);
    // Reads a name or a hexadecimal colour; false for anything else.
    static bool ParseColor(const char* value, COLORREF* pColor);
    // "#RRGGBB".
    static CString HexFromColor(COLORREF color);

    // The colour an item names (none for the default entry and "Custom...").
    bool ItemSwatch(int nIndex, COLORREF* pColor) const override;

protected:
    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void FillColors();
    int CustomItemIndex() const;
    int FindOrAddValue(const CString& text);
    void AskForCustomColor();

    CString m_strDefaultEntry;
    bool m_bHasDefault = false;
    int m_nLastSel = -1;
};
