/*
 * Splits the text of one file into tokens that carry their position. Tokenize walks m_text once by
 * m_pos; the helpers for directives, numbers and strings start at the first character of their
 * token and leave m_pos just behind it. Every newline passed must be counted in m_line, or later
 * errors would name the wrong line. Malformed input raises CompileError, so a list that is
 * returned covers the whole text and ends with an End token.
 */
#include "tools/rc/Lexer.h"

#include <cctype>

namespace rc {

namespace {
// The cast is needed because the <cctype> functions are undefined for negative values, which a
// plain char above 127 can have.
bool IsIdentStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool IsOctal(char c) {
    return c >= '0' && c <= '7';
}
// Gives -1 for anything that is not a hexadecimal digit; callers test for that before they use the
// value.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

void Lexer::Fail(const std::string& reason) const {
    throw CompileError(Here(), reason);
}

std::vector<Token> Lexer::Tokenize() {
    std::vector<Token> tokens;
    while (m_pos < m_text.size()) {
        char c = m_text[m_pos];
        if (c == '\n') {
            ++m_line;
            ++m_pos;
            // Blanks and comments leave this flag alone, so an indented '#' still opens a
            // directive; any other token clears it.
            m_atLineStart = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++m_pos;
            continue;
        }
        if (c == '/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '/') {
            // Stops in front of the newline, so that the newline case above counts the line and
            // sets the flag.
            while (m_pos < m_text.size() && m_text[m_pos] != '\n')
                ++m_pos;
            continue;
        }
        if (c == '/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '*') {
            // Kept so that a comment that never ends is reported where it begins. The newlines
            // inside a closed one are added to m_line below.
            int startLine = m_line;
            size_t end = m_text.find("*/", m_pos + 2);
            if (end == std::string_view::npos)
                throw CompileError({m_file, startLine}, "unterminated comment");
            for (size_t i = m_pos; i < end; ++i)
                m_line += m_text[i] == '\n';
            m_pos = end + 2;
            continue;
        }
        if (c == '#' && m_atLineStart) {
            tokens.push_back(LexDirective());
            continue;
        }
        m_atLineStart = false;
        if (c == '"') {
            tokens.push_back(LexString());
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            tokens.push_back(LexNumber());
            continue;
        }
        if (IsIdentStart(c)) {
            size_t start = m_pos;
            while (m_pos < m_text.size() && IsIdentChar(m_text[m_pos]))
                ++m_pos;
            tokens.push_back(
                {Token::Kind::Identifier, std::string(m_text.substr(start, m_pos - start)), 0, Here()});
            continue;
        }
        // Any character that starts none of the tokens above and is not in this set is refused. A
        // slash gets here only when it does not open a comment.
        static constexpr std::string_view kPunct = ",|()+-~&{}*/";
        if (kPunct.find(c) != std::string_view::npos) {
            tokens.push_back({Token::Kind::Punct, std::string(1, c), 0, Here()});
            ++m_pos;
            continue;
        }
        Fail(std::string("unexpected character '") + c + "'");
    }
    tokens.push_back({Token::Kind::End, "", 0, Here()});
    return tokens;
}

// Returns the whole line after '#' as one trimmed text, which Compiler::Directive takes apart. A
// trailing comment stays in it and disappears when a macro body or an #if expression is lexed
// again. The position is taken first, so a continued directive reports its first line.
Token Lexer::LexDirective() {
    Token token{Token::Kind::Directive, "", 0, Here()};
    ++m_pos; // '#'
    std::string line;
    while (m_pos < m_text.size() && m_text[m_pos] != '\n') {
        // A backslash at the end of a line continues the directive.
        if (m_text[m_pos] == '\\' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\n') {
            // Both characters are skipped and a blank put in their place, so words on either side
            // of the break do not run together.
            m_pos += 2;
            ++m_line;
            line += ' ';
            continue;
        }
        line += m_text[m_pos++];
    }
    size_t first = line.find_first_not_of(" \t\r");
    size_t last = line.find_last_not_of(" \t\r");
    token.text = first == std::string::npos ? "" : line.substr(first, last - first + 1);
    return token;
}

// Reads decimal or 0x numbers up to 0xFFFFFFFF. A leading zero does not mean octal: 010 is 10.
Token Lexer::LexNumber() {
    Token token{Token::Kind::Number, "", 0, Here()};
    size_t start = m_pos;
    std::uint64_t value = 0;
    if (m_text[m_pos] == '0' && m_pos + 1 < m_text.size() &&
        (m_text[m_pos + 1] == 'x' || m_text[m_pos + 1] == 'X')) {
        m_pos += 2;
        if (m_pos >= m_text.size() || HexValue(m_text[m_pos]) < 0)
            Fail("malformed hexadecimal number");
        while (m_pos < m_text.size() && HexValue(m_text[m_pos]) >= 0) {
            value = value * 16 + HexValue(m_text[m_pos++]);
            // Checked after each digit, so the value stays far below the 64-bit limit and cannot
            // wrap around before it is refused.
            if (value > 0xFFFFFFFFull)
                Fail("number out of range");
        }
    } else {
        while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
            value = value * 10 + (m_text[m_pos++] - '0');
            if (value > 0xFFFFFFFFull)
                Fail("number out of range");
        }
    }
    // Suffix letters do not affect the value but remain in the text: 10L has the number 10 and the
    // text "10L".
    while (m_pos < m_text.size() &&
           (m_text[m_pos] == 'L' || m_text[m_pos] == 'l' || m_text[m_pos] == 'U' || m_text[m_pos] == 'u'))
        ++m_pos;
    // A letter, digit or underscore right behind the number makes it malformed: for 12ab the
    // message quotes "12a".
    if (m_pos < m_text.size() && IsIdentChar(m_text[m_pos]))
        Fail("malformed number '" + std::string(m_text.substr(start, m_pos - start + 1)) + "'");
    token.number = static_cast<std::int64_t>(value);
    token.text = std::string(m_text.substr(start, m_pos - start));
    return token;
}

// Decodes a quoted text as rc does: "" is one quote; \n, \t, \r, \\, octal
// \ooo and hexadecimal \xhh escapes. Any other escape is refused, since rc
// would keep it literally and that is never what the author meant.
Token Lexer::LexString() {
    Token token{Token::Kind::String, "", 0, Here()};
    ++m_pos; // opening quote
    std::string text;
    for (;;) {
        // A string cannot run over a line end, which is why m_line needs no counting in this loop.
        if (m_pos >= m_text.size() || m_text[m_pos] == '\n')
            Fail("unterminated string");
        char c = m_text[m_pos++];
        if (c == '"') {
            // Two quotes in a row stand for one and the string goes on; a single quote ends it.
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                text += '"';
                ++m_pos;
                continue;
            }
            break;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        if (m_pos >= m_text.size())
            Fail("unterminated string");
        char e = m_text[m_pos++];
        switch (e) {
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case 'r':
            text += '\r';
            break;
        case '\\':
            text += '\\';
            break;
        case 'x':
        case 'X': {
            int value = 0, digits = 0;
            // At most two digits are taken, so \x414 gives the character 0x41 followed by an
            // ordinary 4.
            while (digits < 2 && m_pos < m_text.size() && HexValue(m_text[m_pos]) >= 0) {
                value = value * 16 + HexValue(m_text[m_pos++]);
                ++digits;
            }
            if (digits == 0)
                Fail("malformed \\x escape in string");
            if (value == 0)
                Fail("NUL character in string");
            text += static_cast<char>(value);
            break;
        }
        default:
            if (IsOctal(e)) {
                // The first digit is already consumed as e, so up to two more follow: \101 gives 1
                // * 64 + 0 * 8 + 1 = 65, an 'A'.
                int value = e - '0', digits = 1;
                while (digits < 3 && m_pos < m_text.size() && IsOctal(m_text[m_pos])) {
                    value = value * 8 + (m_text[m_pos++] - '0');
                    ++digits;
                }
                if (value == 0)
                    Fail("NUL character in string");
                text += static_cast<char>(value & 0xFF);
                break;
            }
            Fail(std::string("unknown escape '\\") + e + "' in string");
        }
    }
    token.text = std::move(text);
    return token;
}

} // namespace rc
