/*
 * Keeps one list of CSS declarations in step with two views of it, a set of fields and a box of
 * CSS text. The kFields table drives the layout, the filling of the lists and the handling of
 * edits. An edit in a field sets its declaration and rewrites the text box; an edit in the text
 * box parses the list anew and rewrites the fields. Since writing to a control can itself raise a
 * change notice, both rewrites raise m_nUpdating, and OnCommand takes no notice for an edit while
 * it is above zero. The caller reads the result through CssText once the dialog has closed.
 */
#include "host/styles/CStyleEditorDialog.h"

#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Messages.h"
#include "platform/mfc/ResourceModule.h"
#include "platform/win/FontEnum.h"

#include <cctype>
#include <string_view>

namespace {

// Decides how a control's text maps to the declaration's value: Edit, Choice and Face take it as
// it is, Size and Units are joined into one value, and Image is wrapped in url().
enum class Kind { Edit, Choice, Face, Size, Units, Image };

// One field of the dialog: the declaration it edits and where it sits (column 0 or 1, row within its
// group). The size and its units share font-size.
struct Field {
    int id;
    const char* group;
    const char* label;
    const char* property;
    Kind kind;
    const char* choices; // "|"-separated, for Choice and Units
};

constexpr int kCssText = 399;

// The order here is the order of the rows within a group. The Units entry must have the id after
// its Size entry, as MakeTemplate and FieldChanged get from one to the other by adding or
// subtracting 1. A group name that is not in kGroups would leave the field without a control.
constexpr Field kFields[] = {
    {300, "Font", "&Family", "font-family", Kind::Face, ""},
    {301, "Font", "Si&ze", "font-size", Kind::Size, ""},
    {302, "Font", "&Units", "font-size", Kind::Units, "px|pt|em|rem|%|ex|cm|mm|in"},
    {303, "Font", "&Weight", "font-weight", Kind::Choice,
     "normal|bold|bolder|lighter|100|200|300|400|500|600|700|800|900"},
    {304, "Font", "Font st&yle", "font-style", Kind::Choice, "normal|italic|oblique"},
    {305, "Font", "Te&xt color", "color", Kind::Edit, ""},
    {306, "Background", "&Background color", "background-color", Kind::Edit, ""},
    {307, "Background", "&Image", "background-image", Kind::Image, ""},
    {308, "Text", "&Align", "text-align", Kind::Choice, "left|right|center|justify"},
    {309, "Text", "&Decoration", "text-decoration", Kind::Choice, "none|underline|overline|line-through"},
    {310, "Box", "Widt&h", "width", Kind::Edit, ""},
    {311, "Box", "H&eight", "height", Kind::Edit, ""},
    {312, "Box", "&Margin", "margin", Kind::Edit, ""},
    {313, "Box", "&Padding", "padding", Kind::Edit, ""},
    {314, "Box", "Di&splay", "display", Kind::Choice,
     "block|inline|inline-block|flex|grid|list-item|table|none"},
    {315, "Border", "Bo&rder width", "border-width", Kind::Edit, ""},
    {316, "Border", "Border sty&le", "border-style", Kind::Choice,
     "none|solid|dotted|dashed|double|groove|ridge|inset|outset"},
    {317, "Border", "Border c&olor", "border-color", Kind::Edit, ""},
};

// Gives nullptr for ids outside the table, such as kCssText or IDOK; OnCommand uses that to tell
// fields from other controls.
const Field* FieldOf(int id) {
    for (const Field& field : kFields)
        if (field.id == id)
            return &field;
    return nullptr;
}

// The groups in their places: column, top, and number of rows.
struct Group {
    const char* name;
    int column;
    int top;
    int rows;
};
// The row count must match the group's fields without Units, and each top must clear the box
// above. Font has 5 rows, so its box is 18 + 5 * 15 = 93 high and ends at 97, just above
// Background at 100.
constexpr Group kGroups[] = {
    {"Font", 0, 4, 5}, {"Background", 0, 100, 2}, {"Text", 0, 151, 2},
    {"Box", 1, 4, 5},  {"Border", 1, 100, 3},
};
constexpr int kRowHeight = 15;
constexpr int kColumnLeft[] = {7, 173};
constexpr int kGroupWidth = 160;

std::vector<std::string_view> Split(std::string_view choices) {
    std::vector<std::string_view> parts;
    // An empty list gives no parts, so fields without choices add nothing to their control.
    while (!choices.empty()) {
        size_t bar = choices.find('|');
        parts.push_back(choices.substr(0, bar));
        choices = bar == std::string_view::npos ? std::string_view() : choices.substr(bar + 1);
    }
    return parts;
}

mfc::DialogTemplate MakeTemplate() {
    mfc::DialogTemplate t;
    t.caption = "Style";
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.cx = 340;
    t.cy = 262;
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kCombo = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
    constexpr DWORD kEdit = kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    for (const Group& group : kGroups) {
        int left = kColumnLeft[group.column];
        t.items.push_back({-1, mfc::kButtonClass, group.name, kChild | BS_GROUPBOX, 0, left, group.top,
                           kGroupWidth, 18 + group.rows * kRowHeight});
        int row = 0;
        for (const Field& field : kFields) {
            // Units is left out because it is placed together with Size; otherwise it would take a
            // row of its own.
            if (std::string_view(field.group) != group.name || field.kind == Kind::Units)
                continue;
            // The 12 leaves room for the group's caption. In Font, which starts at 4, the second
            // row lies at 4 + 12 + 15 = 31.
            int y = group.top + 12 + row++ * kRowHeight;
            t.items.push_back(
                {-1, mfc::kStaticClass, field.label, kChild | SS_LEFT, 0, left + 6, y + 2, 58, 8});
            bool combo = field.kind == Kind::Choice || field.kind == Kind::Face;
            if (field.kind == Kind::Size) {
                t.items.push_back({field.id, mfc::kEditClass, "", kEdit, 0, left + 66, y, 30, 12});
                const Field& units = *FieldOf(field.id + 1);
                t.items.push_back(
                    {-1, mfc::kStaticClass, units.label, kChild | SS_LEFT, 0, left + 99, y + 2, 22, 8});
                t.items.push_back({units.id, mfc::kComboBoxClass, "", kCombo, 0, left + 123, y, 32, 100});
                continue;
            }
            // A combo box's height includes its dropped list, hence 120 against 12 for an edit.
            t.items.push_back({field.id, combo ? mfc::kComboBoxClass : mfc::kEditClass, "",
                               combo ? kCombo : kEdit, 0, left + 66, y, 88, combo ? 120 : 12});
        }
    }
    t.items.push_back({-1, mfc::kStaticClass, "&CSS text:", kChild | SS_LEFT, 0, 7, 204, 80, 8});
    // ES_WANTRETURN lets Enter start a new line here instead of pressing the default button, OK.
    t.items.push_back({kCssText, mfc::kEditClass, "",
                       kEdit | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL, 0, 7, 215, 326,
                       23});
    t.items.push_back(
        {IDOK, mfc::kButtonClass, "OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 229, 243, 50, 14});
    t.items.push_back(
        {IDCANCEL, mfc::kButtonClass, "Cancel", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, 283, 243, 50, 14});
    return t;
}

// Takes digits and dots only, so a sign, a unit or a keyword makes it false and FieldChanged adds
// no unit.
bool IsNumber(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.')
            return false;
    return true;
}

// "12.5px" -> {"12.5", "px"}; a value that is no number with a unit is all size.
std::pair<std::string, std::string> SplitSize(const std::string& value) {
    size_t end = 0;
    while (end < value.size() && (std::isdigit(static_cast<unsigned char>(value[end])) || value[end] == '.'))
        ++end;
    // A keyword such as "large" has no leading digits and goes whole into the size, leaving the
    // units empty.
    if (end == 0)
        return {value, ""};
    return {value.substr(0, end), value.substr(end)};
}

// url("a b.png") or url(a.png) -> the address; anything else as it stands.
std::string UrlOf(const std::string& value) {
    // Five characters is the shortest form, "url()", and keeps size() - 5 from wrapping round. For
    // "url(a.png)", 10 long, the inner part is the 5 characters from position 4.
    if (value.size() < 5 || value.compare(0, 4, "url(") != 0 || value.back() != ')')
        return value;
    std::string inner = value.substr(4, value.size() - 5);
    if (inner.size() >= 2 && (inner.front() == '"' || inner.front() == '\'') &&
        inner.back() == inner.front()) {
        std::string out;
        for (size_t i = 1; i + 1 < inner.size(); ++i) {
            // Undoes the escaping of UrlValue by dropping the backslash and keeping the character
            // after it. The bound stops the step from landing on the closing quote.
            if (inner[i] == '\\' && i + 2 < inner.size())
                ++i;
            out += inner[i];
        }
        return out;
    }
    return inner;
}

// The address as a quoted url(), its quotes and backslashes escaped so it stays one value.
std::string UrlValue(std::string_view address) {
    // An emptied field gives an empty value, not url("").
    if (address.empty())
        return {};
    std::string value = "url(\"";
    for (char c : address) {
        if (c == '"' || c == '\\')
            value += '\\';
        value += c;
    }
    return value + "\")";
}

} // namespace

const mfc::DialogTemplate& CStyleEditorDialog::Template() {
    // Built on the first call and kept until the program ends, so the reference given to the
    // CDialog base stays valid for each dialog.
    static const mfc::DialogTemplate t = MakeTemplate();
    return t;
}

CStyleEditorDialog::CStyleEditorDialog(std::string cssText, std::function<void()> changed)
    : CDialog(Template()), m_declarations(cssText), m_changed(std::move(changed)) {}

BOOL CStyleEditorDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    ++m_nUpdating;
    for (const Field& field : kFields) {
        HWND combo = ::GetDlgItem(GetSafeHwnd(), field.id);
        if (field.kind == Kind::Face) {
            for (const std::string& face : tp::win::InstalledFontFaces())
                ::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(face.c_str()));
        }
        for (std::string_view choice : Split(field.choices)) {
            // The message needs a terminated string, which a view into the middle of the choices
            // is not. The list box keeps its own copy.
            std::string text(choice);
            ::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
    --m_nUpdating;
    ShowFields();
    ShowText();
    return TRUE;
}

BOOL CStyleEditorDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    int id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    // Without this test, typing in the text box would come back on itself: ShowFields writes an
    // edit field, its EN_CHANGE would reach FieldChanged, and ShowText would replace the text
    // under the user's caret.
    if (!m_nUpdating) {
        if (id == kCssText && code == EN_CHANGE) {
            TextChanged();
            return TRUE;
        }
        if (FieldOf(id) && (code == EN_CHANGE || code == CBN_EDITCHANGE || code == CBN_SELCHANGE)) {
            FieldChanged(id, code == CBN_SELCHANGE);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

CString CStyleEditorDialog::FieldText(int id, bool selectionChanged) const {
    CString text;
    // At CBN_SELCHANGE the edit part of the combo box still holds the old text, so the new choice
    // is read from the list. With nothing selected the index is negative and the control's text is
    // used after all.
    if (selectionChanged) {
        CComboBox* combo = static_cast<CComboBox*>(CWnd::FromHandle(::GetDlgItem(GetSafeHwnd(), id)));
        int selected = combo->GetCurSel();
        if (selected >= 0) {
            combo->GetLBText(selected, text);
            return text;
        }
    }
    GetDlgItemText(id, text);
    return text.Trim();
}

// A field's text becomes its declaration; a value that would end the declaration early is not taken, and
// the field keeps showing what was typed until it is mended.
void CStyleEditorDialog::FieldChanged(int id, bool selectionChanged) {
    // The id must be in the table, as the result is used unchecked; OnCommand tests it before
    // calling.
    const Field& field = *FieldOf(id);
    std::string text(FieldText(id, selectionChanged).GetString());
    std::string value = text;
    if (field.kind == Kind::Size || field.kind == Kind::Units) {
        // The half that changed arrives in text, which may be a fresh list choice; the other half
        // is read from its control.
        int sizeId = field.kind == Kind::Size ? id : id - 1;
        std::string size = sizeId == id ? text : std::string(FieldText(sizeId, false).GetString());
        std::string units = sizeId == id ? std::string(FieldText(id + 1, false).GetString()) : text;
        // "12" without units becomes "12px" and "12" with "pt" becomes "12pt". "0" needs no unit
        // and stays bare, and a keyword such as "large" is passed on without the units.
        value = IsNumber(size) && size != "0" ? size + (units.empty() ? "px" : units) : size;
    } else if (field.kind == Kind::Image) {
        value = UrlValue(text);
    }
    if (!m_declarations.Set(field.property, value))
        return;
    // Only the text box is refreshed; the fields are left alone, so the one being typed in is not
    // disturbed.
    ShowText();
    // The callback may be empty, and calling an empty std::function throws.
    if (m_changed)
        m_changed();
}

void CStyleEditorDialog::TextChanged() {
    CString text;
    GetDlgItemText(kCssText, text);
    // The list is replaced as a whole, so a declaration deleted from the text is gone from the
    // fields too. The text box is not written back, which leaves the user's caret and layout
    // alone.
    m_declarations = tp::design::CssDeclarationList(std::string_view(text.GetString()));
    ShowFields();
    if (m_changed)
        m_changed();
}

void CStyleEditorDialog::ShowFields() {
    ++m_nUpdating;
    for (const Field& field : kFields) {
        // A property without a declaration shows as an empty field, which also clears what an
        // earlier text had put there.
        std::string value = m_declarations.Value(field.property).value_or("");
        if (field.kind == Kind::Size)
            value = SplitSize(value).first;
        else if (field.kind == Kind::Units)
            value = SplitSize(value).second;
        else if (field.kind == Kind::Image)
            value = UrlOf(value);
        CString shown;
        GetDlgItemText(field.id, shown);
        // Setting the text of an edit control resets its caret and selection, so a field that
        // already shows the value is not written.
        if (shown.GetString() != value)
            SetDlgItemText(field.id, value.c_str());
    }
    --m_nUpdating;
}

void CStyleEditorDialog::ShowText() {
    ++m_nUpdating;
    SetDlgItemText(kCssText, m_declarations.Text().c_str());
    --m_nUpdating;
}
