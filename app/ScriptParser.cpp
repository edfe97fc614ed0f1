/*
 * Turns script text into a list of actions, with no partial result: the first bad line gives its
 * number and reason, and the actions before it are dropped. Parse cuts the lines and hands each to
 * the lexer, then ReadAction picks the verb and passes the remaining words to the code for that
 * verb. That code works through one ActionReader, whose cursor moves forward over the words and
 * which writes the error text. Each verb ends with Finish, so leftover words are refused. Whether
 * a word was quoted often decides its meaning.
 */
#include "app/ScriptParser.h"

#include "app/PageOutline.h"
#include "app/ScriptLexer.h"

#include <charconv>

namespace tagprops::app {

namespace {

// Takes the whole text or nothing: "12" gives 12, while "", "12x", "+3", "-1" and a number beyond
// int give nullopt. The end check is what refuses "12x", since from_chars stops at the x and
// reports success.
std::optional<int> ParseIndex(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// Reads the words of one action, reporting what is missing or left over.
class ActionReader {
public:
    // Takes over the words but keeps only a reference to error, so the caller's string must
    // outlive the reader.
    ActionReader(std::vector<ScriptToken> tokens, std::string& error)
        : m_tokens(std::move(tokens)), m_error(error) {}

    // Hands out the next word and steps past it. The pointer stays good as long as the reader
    // does, because the word list isn't changed after construction. The what argument names the
    // expected word in the message when the line is too short.
    const ScriptToken* Next(const char* what) {
        if (m_next >= m_tokens.size()) {
            m_error = std::string("missing ") + what;
            return nullptr;
        }
        return &m_tokens[m_next++];
    }

    const ScriptToken* Peek() const { return m_next < m_tokens.size() ? &m_tokens[m_next] : nullptr; }

    bool Finish() {
        if (m_next >= m_tokens.size())
            return true;
        m_error = "unexpected \"" + m_tokens[m_next].text + "\" at the end of the line";
        return false;
    }

    bool Fail(std::string message) {
        m_error = std::move(message);
        return false;
    }

    // Quotes are looked at first, so "#5" and "OK" in quotes are labels, while bare #5 is item 5
    // and bare OK is the button. Any other bare word is refused rather than taken as a label.
    bool ReadControl(ControlRef& control) {
        const ScriptToken* token = Next("control (#N, \"LABEL\", OK, Cancel, Apply or Help)");
        if (!token)
            return false;
        if (token->quoted) {
            control.kind = ControlRef::Kind::Label;
            control.label = token->text;
            return true;
        }
        if (token->text.starts_with('#')) {
            auto id = ParseIndex(std::string_view(token->text).substr(1));
            if (!id)
                return Fail("\"" + token->text + "\" is not a dialog item number");
            control.kind = ControlRef::Kind::Item;
            control.id = *id;
            return true;
        }
        for (const char* button : {"OK", "Cancel", "Apply", "Help"}) {
            if (EqualsIgnoringCase(token->text, button)) {
                control.kind = ControlRef::Kind::Button;
                // Stores the spelling of the list above, so ok and OK both give the label OK.
                control.label = button;
                return true;
            }
        }
        return Fail("\"" + token->text + "\" is not a control: use #N, \"LABEL\", OK, Cancel, Apply or Help");
    }

    bool ReadNumber(int& value, const char* what) {
        const ScriptToken* token = Next(what);
        if (!token)
            return false;
        // A number in quotes is refused, so "2" doesn't pass for row 2.
        auto number = token->quoted ? std::nullopt : ParseIndex(token->text);
        if (!number)
            return Fail(std::string(what) + " must be a number from 0, not \"" + token->text + "\"");
        value = *number;
        return true;
    }

    bool ReadText(std::string& text, const char* what) {
        const ScriptToken* token = Next(what);
        if (!token)
            return false;
        text = token->text;
        return true;
    }

private:
    std::vector<ScriptToken> m_tokens;
    std::size_t m_next = 0;
    std::string& m_error;
};

bool ReadTab(ActionReader& reader, ScriptAction& action) {
    const ScriptToken* token = reader.Next("tab caption or index");
    if (!token)
        return false;
    // tab 2 goes by index, while tab "2" means the caption 2. A bare word that isn't a number, as
    // in tab General, is a caption too.
    auto index = token->quoted ? std::nullopt : ParseIndex(token->text);
    if (index)
        action.index = *index;
    else
        action.text = token->text;
    return reader.Finish();
}

bool ReadChoose(ActionReader& reader, ScriptAction& action) {
    if (!reader.ReadControl(action.control))
        return false;
    const ScriptToken* token = reader.Next("item text or @N");
    if (!token)
        return false;
    // The @ sets an index apart from item text: @3 is index 3, a bare 3 is the text 3, and "@3" in
    // quotes is the text @3.
    if (!token->quoted && token->text.starts_with('@')) {
        auto index = ParseIndex(std::string_view(token->text).substr(1));
        if (!index)
            return reader.Fail("\"" + token->text + "\" is not an item index (@0, @1, ...)");
        action.index = *index;
    } else {
        action.text = token->text;
    }
    return reader.Finish();
}

bool ReadCheck(ActionReader& reader, ScriptAction& action) {
    if (!reader.ReadControl(action.control))
        return false;
    const ScriptToken* token = reader.Next("check state (on, off or mixed)");
    if (!token)
        return false;
    if (EqualsIgnoringCase(token->text, "on"))
        action.check = CheckWanted::On;
    else if (EqualsIgnoringCase(token->text, "off"))
        action.check = CheckWanted::Off;
    else if (EqualsIgnoringCase(token->text, "mixed"))
        action.check = CheckWanted::Mixed;
    else
        return reader.Fail("check state must be on, off or mixed, not \"" + token->text + "\"");
    return reader.Finish();
}

bool IsGridOperation(std::string_view word);

// Reads an optional control, the operation, and then the arguments the operation calls for, in the
// order row, column, text. In grid edit 2 1 "abc" the first word is an operation, so the control
// becomes OnlyGrid, with row 2, column 1 and text abc. A control labelled edit has to be quoted,
// as in grid "edit" add.
bool ReadGrid(ActionReader& reader, ScriptAction& action) {
    // The control may be left out: an unquoted operation word comes first then.
    if (const ScriptToken* first = reader.Peek(); first && !first->quoted && IsGridOperation(first->text))
        action.control.kind = ControlRef::Kind::OnlyGrid;
    else if (!reader.ReadControl(action.control))
        return false;
    const ScriptToken* token = reader.Next("grid operation");
    if (!token)
        return false;
    struct GridWord {
        const char* word;
        GridVerb verb;
        bool row;
        bool column;
        const char* text;
    };
    // The two flags say which numbers an operation needs, and a null text means it takes none.
    // Each word here must also be in IsGridOperation; otherwise a line that leaves the control out
    // would have the word read as a control and refused.
    static constexpr GridWord kWords[] = {
        {"edit", GridVerb::Edit, true, true, "cell text"},
        {"choose", GridVerb::Choose, true, true, "item text"},
        {"browse", GridVerb::Browse, true, true, nullptr},
        {"add", GridVerb::Add, false, false, nullptr},
        {"delete", GridVerb::Delete, true, false, nullptr},
        {"up", GridVerb::Up, true, false, nullptr},
        {"down", GridVerb::Down, true, false, nullptr},
        {"select", GridVerb::Select, true, false, nullptr},
    };
    for (const GridWord& word : kWords) {
        if (!EqualsIgnoringCase(token->text, word.word))
            continue;
        action.gridVerb = word.verb;
        if (word.row && !reader.ReadNumber(action.row, "row"))
            return false;
        if (word.column && !reader.ReadNumber(action.column, "column"))
            return false;
        if (word.text && !reader.ReadText(action.text, word.text))
            return false;
        return reader.Finish();
    }
    return reader.Fail("unknown grid operation \"" + token->text +
                       "\" (edit, choose, browse, add, delete, up, down or select)");
}

bool IsGridOperation(std::string_view word) {
    for (const char* operation : {"edit", "choose", "browse", "add", "delete", "up", "down", "select"}) {
        if (EqualsIgnoringCase(word, operation))
            return true;
    }
    return false;
}

bool ReadAnswer(ActionReader& reader, ScriptAction& action) {
    const ScriptToken* token = reader.Next("answer (yes, no, ok or cancel)");
    if (!token)
        return false;
    for (const char* word : {"yes", "no", "ok", "cancel"}) {
        if (EqualsIgnoringCase(token->text, word)) {
            action.text = word;
            return reader.Finish();
        }
    }
    return reader.Fail("answer must be yes, no, ok or cancel, not \"" + token->text + "\"");
}

bool ReadPick(ActionReader& reader, ScriptAction& action) {
    const ScriptToken* token = reader.Next("text to pick, or cancel");
    if (!token)
        return false;
    // Bare cancel sets the flag; "cancel" in quotes is a text to pick.
    if (!token->quoted && EqualsIgnoringCase(token->text, "cancel"))
        action.cancel = true;
    else
        action.text = token->text;
    return reader.Finish();
}

// Needs at least one word, since it reads the front without a check. Parse ensures this by
// skipping blank lines, using the same blanks as the lexer. The verb is copied out and erased
// before the reader takes the list, so the reader starts at the first argument.
bool ReadAction(std::vector<ScriptToken> tokens, ScriptAction& action, std::string& error) {
    std::string verb = tokens.front().text;
    bool quotedVerb = tokens.front().quoted;
    tokens.erase(tokens.begin());
    ActionReader reader(std::move(tokens), error);
    struct VerbWord {
        const char* word;
        ActionVerb verb;
    };
    static constexpr VerbWord kVerbs[] = {
        {"tab", ActionVerb::Tab},     {"set", ActionVerb::Set},       {"choose", ActionVerb::Choose},
        {"check", ActionVerb::Check}, {"click", ActionVerb::Click},   {"focus", ActionVerb::Focus},
        {"grid", ActionVerb::Grid},   {"answer", ActionVerb::Answer}, {"pick", ActionVerb::Pick},
        {"dump", ActionVerb::Dump},
    };
    const VerbWord* found = nullptr;
    for (const VerbWord& word : kVerbs) {
        if (!quotedVerb && EqualsIgnoringCase(verb, word.word))
            found = &word;
    }
    if (!found) {
        error = "unknown action \"" + verb +
                "\" (tab, set, choose, check, click, focus, grid, answer, pick or dump)";
        return false;
    }
    action.verb = found->verb;
    switch (action.verb) {
    case ActionVerb::Tab:
        return ReadTab(reader, action);
    case ActionVerb::Set:
        // The chain stops at the first step that fails, so error keeps the message of that step.
        return reader.ReadControl(action.control) && reader.ReadText(action.text, "text") && reader.Finish();
    case ActionVerb::Choose:
        return ReadChoose(reader, action);
    case ActionVerb::Check:
        return ReadCheck(reader, action);
    case ActionVerb::Click:
    case ActionVerb::Focus:
        return reader.ReadControl(action.control) && reader.Finish();
    case ActionVerb::Grid:
        return ReadGrid(reader, action);
    case ActionVerb::Answer:
        return ReadAnswer(reader, action);
    case ActionVerb::Pick:
        return ReadPick(reader, action);
    case ActionVerb::Dump:
        return reader.Finish();
    }
    return false;
}

} // namespace

std::string ControlRef::Describe() const {
    switch (kind) {
    case Kind::Item:
        return "#" + std::to_string(id);
    case Kind::Label:
        return "\"" + label + "\"";
    case Kind::Button:
        return label;
    case Kind::OnlyGrid:
        return "the grid";
    }
    return {};
}

std::optional<Script> ScriptParser::Parse(std::string_view text, ScriptError& error) {
    Script script;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // For a last line without a line break this lands past the end of the text, which ends the
        // loop.
        pos = end + 1;
        // Blank and comment lines are counted too, so the number in an error is the line's place
        // in the script text.
        ++lineNumber;
        // A script is text: a NUL byte is a wrong file or a damaged one.
        if (line.find('\0') != std::string_view::npos) {
            error = {lineNumber, "the line holds a NUL byte"};
            return std::nullopt;
        }
        std::size_t first = line.find_first_not_of(" \t\r");
        // A # starts a comment only as the first character after blanks. In dump # note it is an
        // ordinary word, and Finish refuses it.
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        std::string message;
        auto tokens = ScriptLexer::SplitLine(line, message);
        if (!tokens) {
            error = {lineNumber, message};
            return std::nullopt;
        }
        ScriptAction action;
        action.line = lineNumber;
        if (!ReadAction(std::move(*tokens), action, message)) {
            error = {lineNumber, message};
            return std::nullopt;
        }
        script.actions.push_back(std::move(action));
    }
    return script;
}

} // namespace tagprops::app
