/*
 * Turns text into colours and back, and keeps the list's selection in step with them. Values set
 * by the program and answers from the colour chooser both end in an entry of the list: a known
 * colour goes to its name, another is inserted before the "Custom..." entry. The last real
 * selection is remembered in m_nLastSel, because picking "Custom..." has already moved the list's
 * own selection when the chooser opens, and a cancelled choice must go back.
 */
#include "host/widgets/ColorCombo.h"

#include "host/ui/QXMessageBox.h"

#include "platform/mfc/Display.h"
#include "platform/text/Ascii.h"

#include <array>
#include <cctype>
#include <string_view>

IMPLEMENT_DYNAMIC(CColorCombo, CComboBox)

namespace {

struct NamedColor {
    const char* name;
    COLORREF color;
};

// The list shows the names in this order, and the spelling here is the one NameFromHex returns.
constexpr std::array<NamedColor, 16> kNamedColors = {{
    {"Black", RGB(0x00, 0x00, 0x00)},
    {"Silver", RGB(0xC0, 0xC0, 0xC0)},
    {"Gray", RGB(0x80, 0x80, 0x80)},
    {"White", RGB(0xFF, 0xFF, 0xFF)},
    {"Maroon", RGB(0x80, 0x00, 0x00)},
    {"Red", RGB(0xFF, 0x00, 0x00)},
    {"Purple", RGB(0x80, 0x00, 0x80)},
    {"Fuchsia", RGB(0xFF, 0x00, 0xFF)},
    {"Green", RGB(0x00, 0x80, 0x00)},
    {"Lime", RGB(0x00, 0xFF, 0x00)},
    {"Olive", RGB(0x80, 0x80, 0x00)},
    {"Yellow", RGB(0xFF, 0xFF, 0x00)},
    {"Navy", RGB(0x00, 0x00, 0x80)},
    {"Blue", RGB(0x00, 0x00, 0xFF)},
    {"Teal", RGB(0x00, 0x80, 0x80)},
    {"Aqua", RGB(0x00, 0xFF, 0xFF)},
}};

constexpr const char* kCustomEntry = "Custom...";

const NamedColor* FindByName(std::string_view name) {
    for (const NamedColor& c : kNamedColors) {
        if (tp::ascii::EqualsNoCase(c.name, name))
            return &c;
    }
    return nullptr;
}

const NamedColor* FindByColor(COLORREF color) {
    for (const NamedColor& c : kNamedColors) {
        if (c.color == color)
            return &c;
    }
    return nullptr;
}

// Takes exactly six hexadecimal digits after an optional "#"; pColor may be null when only the
// check is wanted, and is left untouched on failure.
bool ParseHex(std::string_view text, COLORREF* pColor) {
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6)
        return false;
    unsigned value = 0;
    for (char ch : text) {
        if (!std::isxdigit(static_cast<unsigned char>(ch)))
            return false;
        // Each digit shifts the earlier ones up by four bits; "C" becomes 'c' - 'a' + 10 = 12.
        value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(ch))
                                                       ? ch - '0'
                                                       : tp::ascii::ToLower(ch) - 'a' + 10);
    }
    // The text has red first but a COLORREF has red in its lowest byte: "#1A2B3C" is read as
    // 0x1A2B3C, split into 0x1A, 0x2B and 0x3C, and stored as 0x003C2B1A.
    if (pColor)
        *pColor =
            RGB(static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value));
    return true;
}

// The result points into value, so it must not outlive that string; null gives an empty view.
std::string_view Trimmed(const char* value) {
    std::string_view text = value ? value : "";
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

} // namespace

bool CColorCombo::ParseColor(const char* value, COLORREF* pColor) {
    std::string_view text = Trimmed(value);
    if (const NamedColor* named = FindByName(text)) {
        if (pColor)
            *pColor = named->color;
        return true;
    }
    // A hexadecimal colour is written with "#"; six bare digits are read too, as browsers do.
    return ParseHex(text, pColor);
}

CString CColorCombo::HexFromColor(COLORREF color) {
    CString text;
    text.Format("#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

// "red" and " ff0000 " both give "Red". Text without a match comes back as it was passed, blanks
// included, and null gives an empty string.
CString CColorCombo::NameFromHex(const char* value) {
    std::string_view text = Trimmed(value);
    if (const NamedColor* named = FindByName(text))
        return named->name;
    COLORREF color = 0;
    if (ParseHex(text, &color)) {
        if (const NamedColor* named = FindByColor(color))
            return named->name;
    }
    return CString(value ? value : "");
}

void CColorCombo::PreSubclassWindow() {
    CComboBox::PreSubclassWindow();
    // A list that already has entries is not filled a second time.
    if (GetCount() == 0)
        FillColors();
}

void CColorCombo::FillColors() {
    if (m_bHasDefault)
        AddString(m_strDefaultEntry);
    for (const NamedColor& c : kNamedColors)
        AddString(c.name);
    AddString(kCustomEntry);
}

void CColorCombo::SetDefaultEntry(const char* text) {
    CString entry = text ? text : "";
    // An earlier default entry sits at index 0 and is removed first, so that the new one replaces
    // it. Without a window the text is only stored, and FillColors adds it later.
    if (m_bHasDefault && GetCount() > 0)
        DeleteString(0);
    m_strDefaultEntry = entry;
    m_bHasDefault = true;
    if (GetSafeHwnd())
        InsertString(0, m_strDefaultEntry);
}

// Looked up by its text each time, because its index moves: 16 with the names alone, 17 with a
// default entry, and one more for each custom value inserted before it.
int CColorCombo::CustomItemIndex() const {
    return FindStringExact(-1, kCustomEntry);
}

CString CColorCombo::GetCurrentString() {
    int sel = GetCurSel();
    if (sel < 0 || (m_bHasDefault && sel == 0) || sel == CustomItemIndex())
        return CString();
    CString text;
    GetLBText(sel, text);
    return text;
}

// The entry for a value: a colour name, else an entry with exactly that text,
// added before "Custom..." when the list does not have it yet.
int CColorCombo::FindOrAddValue(const CString& text) {
    CString name = NameFromHex(text);
    if (FindByName(static_cast<LPCTSTR>(name)))
        return FindStringExact(-1, name);
    // A value met before is found here by its exact text, so setting it again does not add a
    // second entry.
    for (int i = 0; i < GetCount(); ++i) {
        CString item;
        GetLBText(i, item);
        if (item == text)
            return i;
    }
    // Inserting at the index of "Custom..." leaves the entries before it where they were; -1
    // appends when that entry is absent.
    int custom = CustomItemIndex();
    return InsertString(custom >= 0 ? custom : -1, text);
}

void CColorCombo::SetCurrentString(const char* value) {
    CString text(Trimmed(value));
    int index = -1;
    // Empty text without a default entry gives -1, which clears the selection.
    if (text.IsEmpty())
        index = m_bHasDefault ? 0 : -1;
    else
        index = FindOrAddValue(text);
    // Quiet when nothing changes: the same colour again selects nothing anew.
    if (GetCurSel() != index)
        SetCurSel(index);
    // SetCurSel sends no CBN_SELCHANGE, so the remembered selection has to be updated here.
    m_nLastSel = index;
}

void CColorCombo::AskForCustomColor() {
    mfc::ChooserRequest request;
    request.owner = GetSafeHwnd();
    request.kind = "color";
    // The list's current selection is "Custom..." by now, so the chooser's starting colour comes
    // from the remembered entry; text that is no colour sets no starting colour.
    if (m_nLastSel >= 0) {
        CString current;
        GetLBText(m_nLastSel, current);
        COLORREF color = 0;
        if (ParseColor(current, &color))
            request.parameters["initial"] = static_cast<LPCTSTR>(HexFromColor(color));
    }
    mfc::ChooserAnswer answer = mfc::Choose(request);
    COLORREF color = 0;
    // A cancelled chooser, or an answer that is no colour, leaves the colour as
    // it was; an answer that is no colour says so.
    if (answer.cancelled || !ParseColor(answer.text.c_str(), &color)) {
        SetCurSel(m_nLastSel);
        if (!answer.cancelled) {
            const std::string message = "\"" + answer.text +
                                        "\" is not a colour: give a colour name or a value such as #1A2B3C";
            QXMessageBox(message.c_str(), 0, MB_OK | MB_ICONEXCLAMATION, 0);
        }
        return;
    }
    // A name in the answer wins, then a named colour of equal value: "#ff0000" selects "Red".
    // Other colours are rewritten by HexFromColor first, so "1a2b3c" and "#1A2B3C" share the entry
    // "#1A2B3C".
    const NamedColor* named = FindByName(Trimmed(answer.text.c_str()));
    if (!named)
        named = FindByColor(color);
    int index = named ? FindStringExact(-1, named->name) : FindOrAddValue(HexFromColor(color));
    SetCurSel(index);
    m_nLastSel = index;
}

BOOL CColorCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // The chooser runs before the notification is passed on, so that whoever handles it next finds
    // the final colour selected and not "Custom...".
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
        int sel = GetCurSel();
        if (sel >= 0 && sel == CustomItemIndex())
            AskForCustomColor();
        else
            m_nLastSel = sel;
    }
    // The dialog hears the change too (its Apply button follows it).
    return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
}

bool CColorCombo::ItemSwatch(int nIndex, COLORREF* pColor) const {
    // The default entry stands for no colour even if its caption happens to read as one.
    if (nIndex < 0 || nIndex >= GetCount() || (m_bHasDefault && nIndex == 0) || nIndex == CustomItemIndex())
        return false;
    CString text;
    GetLBText(nIndex, text);
    return ParseColor(text, pColor);
}
