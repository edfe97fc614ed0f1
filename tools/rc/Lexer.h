#pragma once
// Splits the text of one resource script or id header into tokens.

#include "tools/rc/Token.h"

#include <string>
#include <string_view>
#include <vector>

namespace rc {

class Lexer {
public:
    // firstLine numbers the text's first line (a directive's own line when its
    // rest is lexed on its own).
    Lexer(std::string file, std::string_view text, int firstLine = 1)
        : m_file(std::move(file)), m_text(text), m_line(firstLine) {}

    // Every token of the text, ending with one Kind::End token. Raises
    // CompileError for an unterminated string or comment or a stray character.
    std::vector<Token> Tokenize();

private:
    Token LexString();
    Token LexNumber();
    Token LexDirective();
    SourceLocation Here() const { return {m_file, m_line}; }
    [[noreturn]] void Fail(const std::string& reason) const;

    std::string m_file;
    std::string_view m_text;
    size_t m_pos = 0;
    int m_line;
    bool m_atLineStart = true;
};

} // namespace rc
