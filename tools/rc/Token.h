#pragma once
// A token of a resource script after the lexer has decoded it.

#include "tools/rc/CompileError.h"

#include <cstdint>
#include <string>

namespace rc {

struct Token {
    enum class Kind {
        Identifier, // names and keywords (BEGIN, LTEXT, WS_TABSTOP, IDC_X)
        Number,     // integer literal; value in `number`
        String,     // quoted text, escapes already decoded; value in `text`
        Punct,      // one of , | ( ) + - ~ & { } * /
        Directive,  // a whole "#..." line; text after the '#', trimmed
        End,        // end of input
    };
    Kind kind = Kind::End;
    std::string text;
    std::int64_t number = 0;
    SourceLocation where;

    bool Is(Kind k, const char* t) const { return kind == k && text == t; }
    bool IsPunct(char c) const { return kind == Kind::Punct && text.size() == 1 && text[0] == c; }
};

} // namespace rc
