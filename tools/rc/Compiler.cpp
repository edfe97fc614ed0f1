/*
 * Turns resource scripts into one Script in two stages. AddFile lexes a script, follows its
 * directives and expands names into one flat token list, which ScriptParser reads into m_script;
 * Finish then attaches the combo box items left pending and hands m_script out. Preprocess and
 * Directive call each other for nested includes and share the macros, the list of include-once
 * files and the stack of open conditionals. AddFile clears those three for each script, while
 * m_script keeps growing. Faults leave as CompileError.
 */
#include "tools/rc/Compiler.h"

#include "platform/text/Ascii.h"
#include "tools/rc/Lexer.h"
#include "tools/rc/ScriptParser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rc {

namespace {
// The script itself is at depth 0 and an include is refused when its depth would reach 32, so
// files nest down to depth 31. This also stops a header that includes itself.
constexpr int kMaxIncludeDepth = 32;
constexpr int kMaxExpansionDepth = 32;

// Returns the leading run of letters, digits and underscores, which may be empty, and sets rest to
// the first character after the blanks that follow. "define  ID_A 5" gives "define" and 8. With
// nothing left, rest is text.size(), so substr(rest) stays valid and yields an empty text.
std::string FirstWord(const std::string& text, size_t& rest) {
    size_t end = 0;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
        ++end;
    rest = text.find_first_not_of(" \t", end);
    if (rest == std::string::npos)
        rest = text.size();
    return text.substr(0, end);
}

// Case is ignored, but the whole name must match, so a header given with a directory in front is
// not recognised.
bool IsWindowsResourceHeader(std::string_view header) {
    const std::string name = tp::ascii::Lower(header);
    for (const char* header : {"windows.h", "winres.h", "winresrc.h", "afxres.h", "commctrl.h", "winuser.h"})
        if (name == header)
            return true;
    return false;
}

// Enough as a check on a result of FirstWord, which can hold only letters, digits and underscores.
bool IsName(const std::string& word) {
    return !word.empty() && !std::isdigit(static_cast<unsigned char>(word[0]));
}
} // namespace

Compiler::Compiler(std::vector<std::string> includeDirs, FileReader reader)
    : m_includeDirs(std::move(includeDirs)), m_reader(std::move(reader)) {}

// Binary mode keeps the bytes as they are; carriage returns are left for the lexer to skip.
std::optional<std::string> Compiler::ReadFromDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Compiler::AddFile(const std::string& path) {
    m_macros.clear();
    m_pragmaOnce.clear();
    m_conditionals.clear();
    std::vector<Token> tokens;
    Preprocess(path, nullptr, 0, tokens);
    tokens.push_back(
        {Token::Kind::End, "", 0, tokens.empty() ? SourceLocation{path, 1} : tokens.back().where});
    ScriptParser(tokens, m_script).Parse();
}

void Compiler::Preprocess(const std::string& path, const SourceLocation* includedFrom, int depth,
                          std::vector<Token>& out) {
    std::optional<std::string> text = m_reader(path);
    if (!text) {
        // A missing include is reported where it was asked for; only the script itself is reported
        // under its own path.
        if (includedFrom)
            throw CompileError(*includedFrom, "cannot open include file '" + path + "'");
        throw CompileError({path, 0}, "cannot open file");
    }
    // Remembered so that an #if opened in an included file must also be closed in that file, and
    // cannot reach into the one that includes it.
    size_t openConditionals = m_conditionals.size();
    // The whole file is lexed before its first directive takes effect, so even the lines of a
    // skipped branch must consist of valid tokens.
    for (const Token& token : Lexer(path, *text).Tokenize()) {
        if (token.kind == Token::Kind::End)
            break;
        if (token.kind == Token::Kind::Directive) {
            Directive(token, path, depth, out);
            continue;
        }
        // Looking at the innermost entry is enough, because an entry is active only if the one
        // around it was.
        if (!m_conditionals.empty() && !m_conditionals.back().active)
            continue;
        Expand(token, 0, out);
    }
    if (m_conditionals.size() != openConditionals)
        throw CompileError(m_conditionals.back().where, "#if without #endif");
}

// Macro bodies are stored unexpanded and resolved at each use. With A defined as B and B later as
// 5, A yields B and then 5. Names without a macro pass through unchanged for the parser.
void Compiler::Expand(const Token& token, int depth, std::vector<Token>& out) const {
    if (token.kind != Token::Kind::Identifier) {
        out.push_back(token);
        return;
    }
    auto it = m_macros.find(token.text);
    if (it == m_macros.end()) {
        out.push_back(token);
        return;
    }
    // Catches both direct and mutual recursion, but an honest chain of 32 nested names is refused
    // as well.
    if (depth >= kMaxExpansionDepth)
        throw CompileError(token.where, "'" + token.text + "' expands into itself");
    for (Token part : it->second.body) {
        // Errors in an expanded value point at the use, where the author looks.
        part.where = token.where;
        Expand(part, depth + 1, out);
    }
}

std::optional<std::string> Compiler::ResolveInclude(const std::string& name, const std::string& from,
                                                    bool quoted, std::string& resolved) const {
    namespace fs = std::filesystem;
    std::vector<std::string> candidates;
    if (quoted)
        candidates.push_back((fs::path(from).parent_path() / name).lexically_normal().string());
    for (const std::string& dir : m_includeDirs)
        candidates.push_back((fs::path(dir) / name).lexically_normal().string());
    for (const std::string& candidate : candidates) {
        // Reading doubles as the test for existence, so the search also works with a reader that
        // does not use the disk.
        if (auto text = m_reader(candidate)) {
            resolved = candidate;
            return text;
        }
    }
    return std::nullopt;
}

// The order of the cases matters: conditionals are handled in skipped lines too, then the check of
// active returns, and everything after it acts only in lines that are kept.
void Compiler::Directive(const Token& directive, const std::string& path, int depth,
                         std::vector<Token>& out) {
    size_t rest = 0;
    const std::string& text = directive.text;
    std::string word = FirstWord(text, rest);
    std::string argument = text.substr(rest);
    auto fail = [&](const std::string& reason) { throw CompileError(directive.where, reason); };
    bool active = m_conditionals.empty() || m_conditionals.back().active;

    // Conditionals are followed even in skipped lines, so that nesting stays right.
    if (word == "ifdef" || word == "ifndef" || word == "if") {
        bool condition = false;
        if (active) {
            if (word == "if") {
                std::vector<Token> tokens = Lexer(path, argument, directive.where.line).Tokenize();
                std::vector<Token> expanded;
                // Has to be recognised before any expansion, which would replace the very name
                // being asked about by its value.
                bool defined = !tokens.empty() && tokens[0].Is(Token::Kind::Identifier, "defined");
                if (defined) {
                    size_t i = 1;
                    bool paren = i < tokens.size() && tokens[i].IsPunct('(');
                    // Adds 1 to step over an opening parenthesis, or 0 when the name follows
                    // directly.
                    i += paren;
                    if (i >= tokens.size() || tokens[i].kind != Token::Kind::Identifier)
                        fail("malformed #if defined(...)");
                    condition = m_macros.count(tokens[i].text) > 0;
                } else {
                    for (const Token& t : tokens)
                        if (t.kind != Token::Kind::End)
                            Expand(t, 0, expanded);
                    // Only a single number is accepted. A name without a macro stays an identifier
                    // and is refused, where a C preprocessor would read it as 0.
                    if (expanded.size() != 1 || expanded[0].kind != Token::Kind::Number)
                        fail("unsupported #if expression '" + argument + "'");
                    condition = expanded[0].number != 0;
                }
            } else {
                size_t nameEnd = 0;
                std::string name = FirstWord(argument, nameEnd);
                if (!IsName(name))
                    fail("#" + word + " needs a name");
                // For a name that is defined, #ifdef compares true with true and holds, while
                // #ifndef compares true with false and does not.
                condition = (m_macros.count(name) > 0) == (word == "ifdef");
            }
        }
        // Inside a skipped region parentActive is false, which keeps a later #else from switching
        // the lines on again.
        m_conditionals.push_back({active && condition, active && condition, active, directive.where});
        return;
    }
    if (word == "else" || word == "elif") {
        if (m_conditionals.empty())
            fail("#" + word + " without #if");
        if (word == "elif")
            fail("#elif is not supported");
        // After "#if 0" nothing has been taken, so the #else branch becomes active, provided the
        // surrounding lines are.
        Conditional& c = m_conditionals.back();
        c.active = c.parentActive && !c.taken;
        c.taken = true;
        return;
    }
    if (word == "endif") {
        if (m_conditionals.empty())
            fail("#endif without #if");
        m_conditionals.pop_back();
        return;
    }
    if (!active)
        return;

    if (word == "define") {
        size_t bodyStart = 0;
        std::string name = FirstWord(argument, bodyStart);
        if (!IsName(name))
            fail("#define needs a name");
        // Only a parenthesis that touches the name marks parameters: "A(x)" is refused, while "A
        // (1)" defines A as the tokens ( 1 ).
        if (name.size() < argument.size() && argument[name.size()] == '(')
            fail("macros with parameters are not supported");
        Macro macro;
        macro.where = directive.where;
        // The lexer keeps a view of its text, so the body must outlive it.
        const std::string body = argument.substr(bodyStart);
        Lexer lexer(path, body, directive.where.line);
        for (Token t : lexer.Tokenize()) {
            if (t.kind == Token::Kind::End)
                break;
            t.where = directive.where;
            macro.body.push_back(t);
        }
        auto it = m_macros.find(name);
        if (it != m_macros.end()) {
            // Repeating a definition is allowed if the tokens agree in kind and spelling;
            // positions are ignored. Since spelling counts, 0x10 and 16 are different values here.
            // The first definition is the one kept.
            auto same = [](const Token& a, const Token& b) { return a.kind == b.kind && a.text == b.text; };
            if (!std::equal(it->second.body.begin(), it->second.body.end(), macro.body.begin(),
                            macro.body.end(), same))
                fail("'" + name + "' redefined with another value (first defined at " +
                     it->second.where.ToString() + ")");
            return;
        }
        m_macros.emplace(name, std::move(macro));
        return;
    }
    if (word == "undef") {
        size_t unused = 0;
        m_macros.erase(FirstWord(argument, unused));
        return;
    }
    if (word == "include") {
        if (depth + 1 >= kMaxIncludeDepth)
            fail("#include nested too deeply");
        bool quoted = !argument.empty() && argument[0] == '"';
        bool angled = !argument.empty() && argument[0] == '<';
        char close = quoted ? '"' : '>';
        // The search starts behind the opening mark. For "ids.h" in quotes the closing one is at
        // 6, so the name is the 5 characters from 1. Anything after the closing mark is ignored.
        size_t end = argument.find(close, 1);
        if ((!quoted && !angled) || end == std::string::npos)
            fail("#include needs \"file\" or <file>");
        std::string name = argument.substr(1, end - 1);
        std::string resolved;
        if (!ResolveInclude(name, path, quoted, resolved)) {
            // Scripts written for Windows include its resource headers; the
            // names those define are built into the compiler.
            if (IsWindowsResourceHeader(name))
                return;
            fail("cannot open include file '" + name + "'");
        }
        if (std::find(m_pragmaOnce.begin(), m_pragmaOnce.end(), resolved) != m_pragmaOnce.end())
            return;
        Preprocess(resolved, &directive.where, depth + 1, out);
        return;
    }
    if (word == "pragma") {
        if (argument.rfind("once", 0) == 0)
            m_pragmaOnce.push_back(std::filesystem::path(path).lexically_normal().string());
        return;
    }
    if (word == "error")
        fail("#error " + argument);
    fail("unsupported directive '#" + word + "'");
}

// DLGINIT data is matched only after all scripts are in, so it may come before its dialog or stand
// in another script.
Script Compiler::Finish() {
    for (const Script::PendingComboItems& pending : m_script.pendingComboItems) {
        auto dialog = m_script.dialogs.find(pending.dialogId);
        if (dialog == m_script.dialogs.end())
            throw CompileError(pending.where, "DLGINIT for dialog " + std::to_string(pending.dialogId) +
                                                  ", which is not defined");
        const auto& items = dialog->second.items;
        auto control = std::find_if(items.begin(), items.end(), [&](const mfc::DialogItemTemplate& i) {
            return i.id == pending.controlId;
        });
        if (control == items.end())
            throw CompileError(pending.where, "DLGINIT names control " + std::to_string(pending.controlId) +
                                                  ", which dialog " + std::to_string(pending.dialogId) +
                                                  " does not have");
        if (control->windowClass != "COMBOBOX")
            throw CompileError(pending.where, "DLGINIT names control " + std::to_string(pending.controlId) +
                                                  ", which is not a combo box");
        // The lookup creates an empty list on first use, so a list that already has items means
        // that an earlier DLGINIT filled it.
        auto& combo = dialog->second.initialComboItems[pending.controlId];
        if (!combo.empty())
            throw CompileError(pending.where, "DLGINIT gives the items of control " +
                                                  std::to_string(pending.controlId) + " twice");
        combo = pending.items;
    }
    m_script.pendingComboItems.clear();
    // A member is not moved implicitly on return, so without std::move the whole script would be
    // copied.
    return std::move(m_script);
}

} // namespace rc
