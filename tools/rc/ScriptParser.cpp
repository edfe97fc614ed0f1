/*
 * Turns the tokens of a resource script into strings, dialog templates and combo box entries by
 * recursive descent. Parse picks a routine by the resource's keyword, and that routine reads the
 * body up to its closing END; numbers and styles go through a chain of expression routines, one
 * per precedence level. They all share one cursor into the caller's tokens, so each must leave it
 * just past what it has read. Results go straight into the caller's Script, where duplicate string
 * and dialog ids are also detected. The first error throws, so the Script is complete only once
 * Parse returns.
 */
#include "tools/rc/ScriptParser.h"

#include "platform/text/Ascii.h"
#include "tools/rc/StyleTable.h"

#include <algorithm>
#include <cctype>

namespace rc {

namespace {
constexpr std::uint32_t kChildVisible = 0x40000000u | 0x10000000u; // WS_CHILD | WS_VISIBLE
constexpr std::uint32_t kTabStop = 0x00010000u;
constexpr std::uint32_t kGroup = 0x00020000u;
constexpr std::uint32_t kBorder = 0x00800000u;
constexpr std::uint32_t kPopup = 0x80000000u;
constexpr std::uint32_t kSysMenu = 0x00080000u;
constexpr std::uint32_t kCaption = 0x00C00000u;
constexpr std::uint32_t kSetFont = 0x0040u;

// Each control statement: its window class, whether it takes a text first,
// and the styles rc gives it besides WS_CHILD | WS_VISIBLE.
struct ControlStatement {
    const char* keyword;
    const char* windowClass;
    bool hasText;
    std::uint32_t style;
    // Zero, as for LISTBOX, means that styles named in the script are only added and never replace
    // an implied kind.
    std::uint32_t typeMask; // the bits that choose the kind of control
};

constexpr ControlStatement kStatements[] = {
    {"LTEXT", "STATIC", true, 0x0000u | kGroup, 0x1Fu},              // SS_LEFT
    {"RTEXT", "STATIC", true, 0x0002u | kGroup, 0x1Fu},              // SS_RIGHT
    {"CTEXT", "STATIC", true, 0x0001u | kGroup, 0x1Fu},              // SS_CENTER
    {"EDITTEXT", "EDIT", false, 0x0000u | kBorder | kTabStop, 0x3u}, // ES_LEFT
    {"COMBOBOX", "COMBOBOX", false, 0x0001u | kTabStop, 0x3u},       // CBS_SIMPLE
    {"LISTBOX", "LISTBOX", false, 0x0001u | kBorder, 0u},            // LBS_NOTIFY
    {"GROUPBOX", "BUTTON", true, 0x0007u, 0xFu},                     // BS_GROUPBOX
    {"PUSHBUTTON", "BUTTON", true, 0x0000u | kTabStop, 0xFu},        // BS_PUSHBUTTON
    {"DEFPUSHBUTTON", "BUTTON", true, 0x0001u | kTabStop, 0xFu},     // BS_DEFPUSHBUTTON
    {"CHECKBOX", "BUTTON", true, 0x0002u | kTabStop, 0xFu},          // BS_CHECKBOX
    {"AUTOCHECKBOX", "BUTTON", true, 0x0003u | kTabStop, 0xFu},      // BS_AUTOCHECKBOX
    {"RADIOBUTTON", "BUTTON", true, 0x0004u | kTabStop, 0xFu},       // BS_RADIOBUTTON
    {"STATE3", "BUTTON", true, 0x0005u | kTabStop, 0xFu},            // BS_3STATE
    {"AUTO3STATE", "BUTTON", true, 0x0006u | kTabStop, 0xFu},        // BS_AUTO3STATE
    {"AUTORADIOBUTTON", "BUTTON", true, 0x0009u | kTabStop, 0xFu},   // BS_AUTORADIOBUTTON
};

// The match is exact, so a keyword in lower case is not found. The result points into the constant
// table and stays valid; null means the word is no control statement.
const ControlStatement* FindStatement(const std::string& keyword) {
    for (const ControlStatement& s : kStatements)
        if (keyword == s.keyword)
            return &s;
    return nullptr;
}

// The predefined window classes are spelled in upper case in templates, as the
// window model compares them; other classes (common controls) keep their case.
std::string CanonicalClass(const std::string& name) {
    // Only the comparison ignores case: "Button" becomes "BUTTON", while "SysListView32" comes
    // back exactly as written.
    const std::string upper = tp::ascii::Upper(name);
    for (const char* predefined : {"BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR"})
        if (upper == predefined)
            return upper;
    return name;
}

std::string Describe(const Token& t) {
    switch (t.kind) {
    case Token::Kind::End:
        return "end of file";
    case Token::Kind::String:
        return "string \"" + t.text + "\"";
    default:
        return "'" + t.text + "'";
    }
}
} // namespace

// For EDITTEXT this is 0x50000000 | 0x00800000 | 0x00010000 = 0x50810000. A known statement never
// yields 0, since the child and visible bits are in each result, so 0 means an unknown one.
std::uint32_t ScriptParser::DefaultStyle(const std::string& statement) {
    if (statement == "CONTROL")
        return kChildVisible;
    const ControlStatement* s = FindStatement(statement);
    return s ? (kChildVisible | s->style) : 0;
}

const Token& ScriptParser::Peek(size_t ahead) const {
    // Looking past the end gives the last token, which the lexer makes an End token. The list must
    // hold at least that one token, because size() - 1 would wrap around on an empty list.
    size_t i = std::min(m_pos + ahead, m_tokens.size() - 1);
    return m_tokens[i];
}

// The cursor stops on the last token, so calling this at the end returns End again. The reference
// points into the token list, not at the cursor, which is why callers may keep it for error
// messages while they read on.
const Token& ScriptParser::Next() {
    const Token& t = Peek();
    if (m_pos < m_tokens.size() - 1)
        ++m_pos;
    return t;
}

void ScriptParser::Fail(const Token& at, const std::string& reason) const {
    throw CompileError(at.where, reason);
}

bool ScriptParser::AcceptPunct(char c) {
    if (!Peek().IsPunct(c))
        return false;
    Next();
    return true;
}

bool ScriptParser::AcceptKeyword(const char* word) {
    if (!Peek().Is(Token::Kind::Identifier, word))
        return false;
    Next();
    return true;
}

// The second argument completes the message, as in "expected ',' after the font size, found ...".
void ScriptParser::ExpectPunct(char c, const char* what) {
    if (!AcceptPunct(c))
        Fail(Peek(), std::string("expected '") + c + "' " + what + ", found " + Describe(Peek()));
}

void ScriptParser::ExpectBegin(const char* what) {
    if (AcceptKeyword("BEGIN") || AcceptPunct('{'))
        return;
    Fail(Peek(), std::string("expected BEGIN ") + what + ", found " + Describe(Peek()));
}

// Consumes the closing token when it returns true, so a body loop must call it exactly once before
// each entry. Raising at the end of input is what stops those loops on an unclosed body, as the
// cursor cannot move past End.
bool ScriptParser::AtEnd() {
    if (Peek().kind == Token::Kind::End)
        Fail(Peek(), "missing END");
    return AcceptKeyword("END") || AcceptPunct('}');
}

std::string ScriptParser::ExpectString(const char* what) {
    if (Peek().kind != Token::Kind::String)
        Fail(Peek(), std::string("expected a quoted ") + what + ", found " + Describe(Peek()));
    return Next().text;
}

void ScriptParser::Parse() {
    while (Peek().kind != Token::Kind::End) {
        // Kept from before the id is read, so that later errors and the recorded location point at
        // the start of the resource.
        const Token& first = Peek();
        if (AcceptKeyword("STRINGTABLE")) {
            ParseStringTable();
            continue;
        }
        // The language is checked for form and then dropped; strings and dialogs are stored by id
        // alone.
        if (AcceptKeyword("LANGUAGE")) {
            ParseNumber("language");
            ExpectPunct(',', "after the language");
            ParseNumber("sublanguage");
            continue;
        }
        if (first.kind != Token::Kind::Number && first.kind != Token::Kind::Identifier &&
            !first.IsPunct('(') && !first.IsPunct('-'))
            Fail(first, "expected a resource, found " + Describe(first));
        if (first.kind == Token::Kind::Identifier && !StyleTable::Find(first.text))
            Fail(first, "undefined name '" + first.text + "'");
        // The id may be an expression such as 100 + 1. It ends by itself at the type keyword,
        // since an identifier is not an operator.
        std::int64_t id = ParseNumber("resource id");
        const Token& type = Peek();
        if (type.kind != Token::Kind::Identifier)
            Fail(type, "expected a resource type after the id, found " + Describe(type));
        // Checked on the 64-bit value, before the casts to int below could change it.
        if (id < 1 || id > 0xFFFF)
            Fail(first, "resource id " + std::to_string(id) + " is out of range 1..65535");
        Next();
        if (type.text == "DIALOGEX" || type.text == "DIALOG") {
            ParseDialog(static_cast<int>(id), first);
        } else if (type.text == "DLGINIT") {
            ParseComboItems(static_cast<int>(id), first);
        } else {
            Fail(type, "unsupported resource type '" + type.text + "'");
        }
    }
}

void ScriptParser::ParseStringTable() {
    // Memory options of old scripts mean nothing here.
    while (AcceptKeyword("DISCARDABLE") || AcceptKeyword("PRELOAD") || AcceptKeyword("LOADONCALL") ||
           AcceptKeyword("MOVEABLE") || AcceptKeyword("PURE") || AcceptKeyword("IMPURE") ||
           AcceptKeyword("FIXED")) {
    }
    ExpectBegin("after STRINGTABLE");
    while (!AtEnd()) {
        // Marks the entry's first token, for the errors below and as the recorded place of
        // definition.
        const Token& at = Peek();
        std::int64_t id = ParseNumber("string id");
        if (id < 0 || id > 0xFFFF)
            Fail(at, "string id " + std::to_string(id) + " is out of range 0..65535");
        // The comma between id and text is optional.
        AcceptPunct(',');
        std::string text = ExpectString("string after its id");
        // The next entry has to start with a number, so a second string would fail anyway; this
        // check gives a message that tells how to mend the script.
        if (Peek().kind == Token::Kind::String)
            Fail(Peek(), "one string per id: join the texts into one quoted string");
        unsigned key = static_cast<unsigned>(id);
        // The script may already hold strings from earlier tables, so this catches repeats across
        // tables too. Without it emplace would keep the first text and silently drop the second.
        auto previous = m_script.stringWhere.find(key);
        if (previous != m_script.stringWhere.end())
            Fail(at,
                 "string id " + std::to_string(id) + " is already defined at " + previous->second.ToString());
        m_script.strings.emplace(key, std::move(text));
        m_script.stringWhere.emplace(key, at.where);
    }
}

// The fields have a fixed order: x, y, width, height and an optional help id, then options in any
// order, then the controls.
void ScriptParser::ParseDialog(int id, const Token& at) {
    auto previous = m_script.dialogWhere.find(id);
    if (previous != m_script.dialogWhere.end())
        Fail(at, "dialog id " + std::to_string(id) + " is already defined at " + previous->second.ToString());
    mfc::DialogTemplate dialog;
    dialog.id = id;
    dialog.x = static_cast<int>(ParseNumber("dialog x"));
    ExpectPunct(',', "after the dialog's x");
    dialog.y = static_cast<int>(ParseNumber("dialog y"));
    ExpectPunct(',', "after the dialog's y");
    dialog.cx = static_cast<int>(ParseNumber("dialog width"));
    ExpectPunct(',', "after the dialog's width");
    dialog.cy = static_cast<int>(ParseNumber("dialog height"));
    // The help id is read only to move past it.
    if (AcceptPunct(','))
        ParseNumber("help id");
    if (dialog.cx < 0 || dialog.cy < 0)
        Fail(at, "dialog " + std::to_string(id) + " has a negative size");

    // These flags record that an option was present, whatever its value: STYLE 0 must not bring in
    // the default style.
    bool hasStyle = false, hasCaption = false, hasFont = false;
    std::uint32_t style = 0;
    for (;;) {
        const Token& option = Peek();
        if (AcceptKeyword("STYLE")) {
            style = ParseStyle(0);
            hasStyle = true;
        } else if (AcceptKeyword("EXSTYLE")) {
            dialog.exStyle = ParseStyle(0);
        } else if (AcceptKeyword("CAPTION")) {
            dialog.caption = ExpectString("caption");
            hasCaption = true;
        } else if (AcceptKeyword("FONT")) {
            dialog.fontPointSize = static_cast<int>(ParseNumber("font size"));
            ExpectPunct(',', "after the font size");
            dialog.fontFace = ExpectString("font face");
            // Weight, italic and character set do not change the model.
            for (int extra = 0; extra < 3 && AcceptPunct(','); ++extra)
                ParseNumber("font option");
            hasFont = true;
        } else if (option.kind == Token::Kind::Identifier &&
                   (option.text == "MENU" || option.text == "CLASS" || option.text == "CHARACTERISTICS" ||
                    option.text == "VERSION")) {
            Fail(option, "unsupported dialog option '" + option.text + "'");
        } else {
            // Any other token ends the options and is left unread, so ExpectBegin below either
            // accepts it or reports it.
            break;
        }
    }
    // As rc does: without STYLE a dialog is a popup with border and system menu;
    // CAPTION implies a caption bar and FONT implies DS_SETFONT.
    dialog.style = hasStyle ? style : (kPopup | kBorder | kSysMenu);
    // Added after the loop because STYLE may follow CAPTION and would overwrite the bits. With no
    // STYLE, the base 0x80880000 becomes 0x80C80000 with a caption and 0x80C80040 with a font as
    // well.
    if (hasCaption)
        dialog.style |= kCaption;
    if (hasFont)
        dialog.style |= kSetFont;

    ExpectBegin("before the dialog's controls");
    while (!AtEnd())
        ParseDialogItem(dialog);
    // Stored only after the closing END, so an error among the controls leaves the id in neither
    // map. The two maps must be filled together, as the duplicate check looks only at dialogWhere.
    m_script.dialogs.emplace(id, std::move(dialog));
    m_script.dialogWhere.emplace(id, at.where);
}

// CONTROL takes text, id, class, style, x, y, width, height, then optional extended style and help
// id. The other statements have the class built in, take text only if the table says so, and put
// their optional style after the height, before the extended style.
void ScriptParser::ParseDialogItem(mfc::DialogTemplate& dialog) {
    const Token& keyword = Next();
    if (keyword.kind != Token::Kind::Identifier)
        Fail(keyword, "expected a control statement, found " + Describe(keyword));
    mfc::DialogItemTemplate item;
    bool isControl = keyword.text == "CONTROL";
    const ControlStatement* statement = isControl ? nullptr : FindStatement(keyword.text);
    if (!isControl && !statement)
        Fail(keyword, "unknown control statement '" + keyword.text + "'");

    if (isControl || statement->hasText) {
        item.text = ExpectString("control text");
        ExpectPunct(',', "after the control's text");
    }
    const Token& idToken = Peek();
    item.id = static_cast<int>(ParseNumber("control id"));
    ExpectPunct(',', "after the control's id");
    std::uint32_t base = DefaultStyle(keyword.text);
    // CONTROL implies no kind of control, so it has no bits to replace.
    std::uint32_t typeMask = statement ? statement->typeMask : 0;
    if (isControl) {
        const Token& cls = Next();
        if (cls.kind != Token::Kind::String && cls.kind != Token::Kind::Identifier)
            Fail(cls, "expected the control's window class, found " + Describe(cls));
        item.windowClass = CanonicalClass(cls.text);
        ExpectPunct(',', "after the window class");
        // The script's styles are added to child and visible, so a hidden control needs NOT
        // WS_VISIBLE here.
        item.style = ParseStyle(base);
        ExpectPunct(',', "after the control's style");
    } else {
        item.windowClass = statement->windowClass;
        item.style = base;
    }
    item.x = static_cast<int>(ParseNumber("control x"));
    ExpectPunct(',', "after the control's x");
    item.y = static_cast<int>(ParseNumber("control y"));
    ExpectPunct(',', "after the control's y");
    item.cx = static_cast<int>(ParseNumber("control width"));
    ExpectPunct(',', "after the control's width");
    item.cy = static_cast<int>(ParseNumber("control height"));
    if (item.cx < 0 || item.cy < 0)
        Fail(idToken, "control " + std::to_string(item.id) + " has a negative size");
    // Each optional field can be given only if those before it are, which is why the checks for a
    // comma are nested.
    if (AcceptPunct(',')) {
        if (isControl) {
            item.exStyle = ParseStyle(0);
        } else {
            item.style = ParseStyle(base, typeMask);
            if (AcceptPunct(','))
                item.exStyle = ParseStyle(0);
        }
        if (AcceptPunct(','))
            ParseNumber("help id");
    }
    // The id -1 may be repeated, so any number of controls can share it; any other id must be
    // unique within the dialog.
    if (item.id != -1) {
        auto same = std::find_if(dialog.items.begin(), dialog.items.end(),
                                 [&](const mfc::DialogItemTemplate& i) { return i.id == item.id; });
        if (same != dialog.items.end())
            Fail(idToken, "control id " + std::to_string(item.id) + " is used twice in dialog " +
                              std::to_string(dialog.id));
    }
    // Items keep the order of the script.
    dialog.items.push_back(std::move(item));
}

// DLGINIT lists the initial items of combo boxes, one entry per control:
//     IDC_X, "first", "second"
void ScriptParser::ParseComboItems(int dialogId, const Token& at) {
    ExpectBegin("after DLGINIT");
    while (!AtEnd()) {
        Script::PendingComboItems entry;
        entry.dialogId = dialogId;
        // Taken before the id is read, while the cursor is still on the entry's first token.
        entry.where = Peek().where;
        entry.controlId = static_cast<int>(ParseNumber("combo box id"));
        // The first comma is required, so an entry always has at least one item. It ends at the
        // first token after a string that is not a comma, and a comma with no string after it is
        // an error.
        if (!Peek().IsPunct(','))
            Fail(Peek(), "expected ',' and the items of control " + std::to_string(entry.controlId) +
                             ", found " + Describe(Peek()));
        while (AcceptPunct(','))
            entry.items.push_back(ExpectString("combo box item"));
        m_script.pendingComboItems.push_back(std::move(entry));
    }
    (void)at;
}

// Styles combine with '|'; "NOT X" clears X from the styles so far, which is
// how a script takes away a style that its statement implies. A style that
// names a kind of control (CBS_DROPDOWN on a COMBOBOX) replaces the kind the
// statement implies instead of being or'ed into it.
std::uint32_t ScriptParser::ParseStyle(std::uint32_t base, std::uint32_t typeMask) {
    // The second variable collects only the styles the script itself sets, to tell a named kind
    // from an implied one.
    std::uint32_t value = base, named = 0;
    do {
        bool clear = AcceptKeyword("NOT");
        // Reads one term without its '|'. ParseOr would take the whole chain and treat a later NOT
        // as a complement: 1 | NOT 2 would give 0xFFFFFFFD instead of clearing bit 2. Inside
        // parentheses NOT does act as that complement.
        auto term = static_cast<std::uint32_t>(ParseAnd());
        if (!clear)
            named |= term;
        value = clear ? (value & ~term) : (value | term);
    } while (AcceptPunct('|'));
    // COMBOBOX starts at 0x50010001. Naming CBS_DROPDOWN (2) first gives 0x50010003, which would
    // be a drop-down list; replacing the masked bits gives 0x50010002. If no named style touches
    // the mask, the implied kind stays.
    if (named & typeMask)
        value = (value & ~typeMask) | (named & typeMask);
    return value;
}

// Rejects a token that cannot start an expression here, so the error can say what was expected;
// ParseUnary knows only "a number". The result is 64 bits wide and unchecked, so range limits are
// up to the caller.
std::int64_t ScriptParser::ParseNumber(const char* what) {
    const Token& at = Peek();
    if (at.kind == Token::Kind::End || at.kind == Token::Kind::String ||
        (at.kind == Token::Kind::Punct && !at.IsPunct('(') && !at.IsPunct('-') && !at.IsPunct('~') &&
         !at.IsPunct('+')))
        Fail(at, std::string("expected ") + what + ", found " + Describe(at));
    return ParseOr();
}

// The lowest precedence level; '&', then '+' and '-', then '*' and '/' bind tighter, as in C. So 1
// | 2 + 4 & 6 is 1 | ((2 + 4) & 6) = 7.
std::int64_t ScriptParser::ParseOr() {
    std::int64_t value = ParseAnd();
    while (AcceptPunct('|'))
        value |= ParseAnd();
    return value;
}

std::int64_t ScriptParser::ParseAnd() {
    std::int64_t value = ParseAdditive();
    while (AcceptPunct('&'))
        value &= ParseAdditive();
    return value;
}

// Looping rather than recursing on the right operand groups from the left: 10 - 3 - 2 is 5.
std::int64_t ScriptParser::ParseAdditive() {
    std::int64_t value = ParseMultiplicative();
    for (;;) {
        if (AcceptPunct('+'))
            value += ParseMultiplicative();
        else if (AcceptPunct('-'))
            value -= ParseMultiplicative();
        else
            return value;
    }
}

std::int64_t ScriptParser::ParseMultiplicative() {
    std::int64_t value = ParseUnary();
    for (;;) {
        if (AcceptPunct('*')) {
            value *= ParseUnary();
        } else if (Peek().IsPunct('/')) {
            // The operator's token is kept so that a division by zero is reported where the '/'
            // stands.
            const Token& at = Next();
            std::int64_t divisor = ParseUnary();
            if (divisor == 0)
                Fail(at, "division by zero");
            value /= divisor;
        } else {
            return value;
        }
    }
}

std::int64_t ScriptParser::ParseUnary() {
    const Token& t = Next();
    if (t.IsPunct('-'))
        return -ParseUnary();
    if (t.IsPunct('+'))
        return ParseUnary();
    // Masked to 32 bits because styles are 32-bit values: ~1 gives 0xFFFFFFFE, not the negative
    // 64-bit number -2.
    if (t.IsPunct('~') || t.Is(Token::Kind::Identifier, "NOT"))
        return ~ParseUnary() & 0xFFFFFFFF;
    if (t.IsPunct('(')) {
        // Parentheses start again at the lowest level, so '|' may be used inside them.
        std::int64_t value = ParseOr();
        ExpectPunct(')', "to close the expression");
        return value;
    }
    if (t.kind == Token::Kind::Number)
        return t.number;
    if (t.kind == Token::Kind::Identifier) {
        if (auto value = StyleTable::Find(t.text))
            return *value;
        Fail(t, "undefined name '" + t.text + "'");
    }
    // Reached by punctuation that starts no operand, by strings and by the end of input. Fail
    // never returns, so no value is needed after it.
    Fail(t, "expected a number, found " + Describe(t));
}

} // namespace rc
