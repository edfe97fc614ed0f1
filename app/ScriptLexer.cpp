/*
 * Turns one line into words in a single left-to-right pass, keeping for each word whether it was
 * written in quotes, so that a later reader can tell "2" from 2. Bare words take their characters
 * as they stand; a backslash has a special meaning inside quotes alone. The first malformed word
 * ends the pass, and the words already read are dropped with it.
 */
#include "app/ScriptLexer.h"

#include "platform/text/Ascii.h"

namespace tagprops::app {

namespace {
// The blanks between words of a line; a CR is the rest of a CRLF line end.
bool IsBlank(char c) {
    return tp::ascii::IsSpaceOrTab(c) || c == '\r';
}
} // namespace

std::optional<std::vector<ScriptToken>> ScriptLexer::SplitLine(std::string_view line, std::string& error) {
    std::vector<ScriptToken> tokens;
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        if (pos >= line.size())
            break;
        ScriptToken token;
        if (line[pos] == '"') {
            token.quoted = true;
            ++pos;
            bool closed = false;
            while (pos < line.size()) {
                char c = line[pos++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    token.text += c;
                    continue;
                }
                if (pos >= line.size())
                    break;
                char escaped = line[pos++];
                if (escaped == '"' || escaped == '\\') {
                    token.text += escaped;
                } else if (escaped == 'n') {
                    token.text += '\n';
                } else {
                    error = std::string("unknown escape \\") + escaped + " in quotes (use \\\", \\\\ or \\n)";
                    return std::nullopt;
                }
            }
            // Two cases end up here: no closing quote, and a lone backslash as the last character
            // of the line.
            if (!closed) {
                error = "unterminated quoted word";
                return std::nullopt;
            }
            // Without this check, "a"b would pass as the two words a and b.
            if (pos < line.size() && !IsBlank(line[pos])) {
                error = "expected a blank after the closing quote";
                return std::nullopt;
            }
        } else {
            while (pos < line.size() && !IsBlank(line[pos])) {
                if (line[pos] == '"') {
                    error = "a quote inside a word; quote the whole word";
                    return std::nullopt;
                }
                token.text += line[pos++];
            }
        }
        // An empty pair of quotes gets here too, so "" counts as a word with empty text.
        tokens.push_back(std::move(token));
    }
    return tokens;
}

} // namespace tagprops::app
