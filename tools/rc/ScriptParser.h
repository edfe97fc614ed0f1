#pragma once
// Parses the preprocessed tokens of one resource script into a Script:
// STRINGTABLE, DIALOGEX (and DIALOG) with their control statements, DLGINIT.

#include "tools/rc/Script.h"
#include "tools/rc/Token.h"

#include <cstdint>
#include <vector>

namespace rc {

class ScriptParser {
public:
    ScriptParser(const std::vector<Token>& tokens, Script& script) : m_tokens(tokens), m_script(script) {}

    // Adds every resource of the tokens to the script; raises CompileError.
    void Parse();

    // The styles that each control statement implies, as Windows' rc gives
    // them (WS_CHILD | WS_VISIBLE included). Exposed for the tests.
    static std::uint32_t DefaultStyle(const std::string& statement);

private:
    const Token& Peek(size_t ahead = 0) const;
    const Token& Next();
    bool AcceptPunct(char c);
    bool AcceptKeyword(const char* word);
    void ExpectPunct(char c, const char* what);
    void ExpectBegin(const char* what);
    bool AtEnd();
    std::string ExpectString(const char* what);
    [[noreturn]] void Fail(const Token& at, const std::string& reason) const;

    std::int64_t ParseNumber(const char* what);
    std::int64_t ParseOr();
    std::int64_t ParseAnd();
    std::int64_t ParseAdditive();
    std::int64_t ParseMultiplicative();
    std::int64_t ParseUnary();
    std::uint32_t ParseStyle(std::uint32_t base, std::uint32_t typeMask = 0);

    void ParseStringTable();
    void ParseDialog(int id, const Token& at);
    void ParseDialogItem(mfc::DialogTemplate& dialog);
    void ParseComboItems(int dialogId, const Token& at);

    const std::vector<Token>& m_tokens;
    Script& m_script;
    size_t m_pos = 0;
};

} // namespace rc
