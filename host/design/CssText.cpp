/*
 * Breaks CSS text into declarations and rules and writes declarations back in one fixed form.
 * Collapse takes out comments and spare blanks, SplitCssTopLevel cuts at separators outside
 * strings, comments and brackets, and ParseCssDeclarations trims and checks the parts. A whole
 * sheet goes through StripSheetNoise first, because SkipBlock counts braces and does not know
 * comments. ForEachCssRule then hands out selectors with their raw blocks, and ParseCssRules adds
 * the normalised text. No state is kept between calls, and an unclosed comment or block runs to
 * the end of the text.
 */
#include "host/design/CssText.h"

#include "platform/text/Ascii.h"

#include <algorithm>

namespace tp::design {

namespace {

// Folds "A" to "Z" only, so the bytes of non-ASCII names pass through unchanged.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Copies text with comments removed and each run of blanks outside strings collapsed to one blank, trimmed.
std::string Collapse(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // A blank is owed, not written, until something follows it, so none is left at either end. A
    // comment counts as a blank: one between "a" and "b" gives "a b".
    bool pendingBlank = false;
    // Characters other than these are copied as they are, a run at a time.
    auto ordinary = [](char c) {
        return c != '/' && c != '"' && c != '\'' && c != '\\' && !tp::ascii::IsHtmlSpace(c);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (ordinary(c)) {
            size_t end = i + 1;
            while (end < text.size() && ordinary(text[end]))
                ++end;
            if (pendingBlank && !out.empty())
                out += ' ';
            pendingBlank = false;
            out.append(text.substr(i, end - i));
            i = end - 1;
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            size_t end = text.find("*/", i + 2);
            // The loop's own ++i steps over the closing "/", so end + 1 is enough.
            i = (end == std::string_view::npos) ? text.size() : end + 1;
            pendingBlank = true;
            continue;
        }
        if (tp::ascii::IsHtmlSpace(c)) {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank && !out.empty())
            out += ' ';
        pendingBlank = false;
        // A string is copied with its blanks and comment marks untouched. A backslash takes the
        // next character along, so an escaped quote does not end the string; an unclosed one runs
        // to the end of the text.
        if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < text.size() && text[j] != c) {
                if (text[j] == '\\' && j + 1 < text.size())
                    ++j;
                ++j;
            }
            size_t end = std::min(j + 1, text.size());
            out.append(text.substr(i, end - i));
            i = end - 1;
            continue;
        }
        // Outside strings too the escaped character goes out with its backslash, so an escaped
        // quote opens no string and an escaped blank is not collapsed.
        if (c == '\\' && i + 1 < text.size()) {
            out += c;
            out += text[++i];
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace

// Returns views into text, which must outlive them. With ";" the text "a(b;c);d" gives "a(b;c)"
// and "d", while "a;" gives "a" and an empty part, so callers must expect empty parts.
std::vector<std::string_view> SplitCssTopLevel(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Never goes below 0: a closing bracket without an opener is passed over, because a negative
    // depth would stop later separators from splitting.
    int depth = 0;
    char quote = 0;
    // Characters that neither open nor close anything nor separate are passed over a run at a time.
    auto passive = [separator](char c) {
        return c != separator && c != '"' && c != '\'' && c != '\\' && c != '/' && c != '(' && c != ')' &&
               c != '[' && c != ']';
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (passive(c)) {
            while (i + 1 < text.size() && passive(text[i + 1]))
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            size_t end = text.find("*/", i + 2);
            i = (end == std::string_view::npos) ? text.size() : end + 1;
            continue;
        }
        if (c == '\\') {
            ++i;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if (c == separator && depth == 0) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // What follows the last separator is a part too, so even an empty text gives one part.
    parts.push_back(text.substr(std::min(start, text.size())));
    return parts;
}

namespace {

// Expects a name already in lower case: a capital letter fails the test. Bytes from 0x80 up are
// let through, so UTF-8 names pass without being decoded.
bool IsValidName(std::string_view name) {
    if (name.empty())
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               static_cast<unsigned char>(c) >= 0x80;
    });
}

// Splits a trailing "!important" off the value.
bool TakeImportant(std::string& value) {
    // What follows the last "!" is compared in lower case and without blanks, so "red ! IMPORTANT"
    // gives the value "red". Any other ending leaves the value unchanged.
    size_t bang = value.rfind('!');
    if (bang == std::string::npos)
        return false;
    std::string rest;
    for (char c : std::string_view(value).substr(bang + 1))
        if (!tp::ascii::IsHtmlSpace(c))
            rest += Lower(c);
    if (rest != "important")
        return false;
    // A new string is built before the assignment because the trimmed view points into value
    // itself.
    value = std::string(tp::ascii::TrimHtmlSpace(std::string_view(value).substr(0, bang)));
    return true;
}

} // namespace

std::vector<CssDeclaration> ParseCssDeclarations(std::string_view text) {
    // The parts below are views into this string, so it has to live through the loop.
    std::string collapsed = Collapse(text);
    std::vector<CssDeclaration> result;
    for (std::string_view part : SplitCssTopLevel(collapsed, ';')) {
        // Only the first colon splits, so a value may hold others. A part without one, such as the
        // empty part after a final ";", is dropped.
        size_t colon = part.find(':');
        if (colon == std::string_view::npos)
            continue;
        CssDeclaration declaration;
        for (char c : tp::ascii::TrimHtmlSpace(part.substr(0, colon)))
            declaration.name += Lower(c);
        declaration.value = std::string(tp::ascii::TrimHtmlSpace(part.substr(colon + 1)));
        // Must come before the test for an empty value: a lone "!important" leaves nothing here,
        // and the declaration is then dropped.
        declaration.important = TakeImportant(declaration.value);
        if (!IsValidName(declaration.name) || declaration.value.empty())
            continue;
        // The later declaration also takes the later place: "top:0; left:0; top:1px" gives left,
        // then top with 1px.
        std::erase_if(result, [&](const CssDeclaration& d) { return d.name == declaration.name; });
        result.push_back(std::move(declaration));
    }
    return result;
}

std::string FormatCssDeclarations(const std::vector<CssDeclaration>& declarations) {
    std::string out;
    for (const CssDeclaration& d : declarations) {
        if (!out.empty())
            out += "; ";
        out += d.name;
        out += ": ";
        out += d.value;
        if (d.important)
            out += " !important";
    }
    return out;
}

// Texts that differ only in the case of property names, the length of blank runs or the blanks
// around ":" and ";" come out the same, which DesignModel::setCssText uses to compare styles. The
// order of the properties still counts.
std::string NormaliseCssText(std::string_view text) {
    return FormatCssDeclarations(ParseCssDeclarations(text));
}

namespace {

// Index just past the block that opens at text[open] == '{', or text.size() when it never closes.
size_t SkipBlock(std::string_view text, size_t open) {
    // Becomes 1 at the "{" the scan starts on, so the block ends when it is back at 0: "a{b{c}}d"
    // with open 1 gives 7. Braces in strings do not count, but those in comments would, so
    // comments must be gone already.
    int depth = 0;
    char quote = 0;
    for (size_t i = open; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'')
            quote = c;
        else if (c == '{')
            ++depth;
        else if (c == '}' && --depth == 0)
            return i + 1;
    }
    return text.size();
}

// Removes comments and the "<!--" "-->" tokens, so only rules and at-rules remain. Text between the
// characters that may start one of them (or a string) is copied in runs.
std::string StripSheetNoise(std::string_view sheet) {
    std::string out;
    out.reserve(sheet.size());
    auto mayStartNoise = [](char c) { return c == '/' || c == '<' || c == '-' || c == '"' || c == '\''; };
    size_t i = 0;
    while (i < sheet.size()) {
        size_t at = i;
        while (at < sheet.size() && !mayStartNoise(sheet[at]))
            ++at;
        out.append(sheet.substr(i, at - i));
        i = at;
        if (i >= sheet.size())
            break;
        char c = sheet[i];
        if (c == '/' && i + 1 < sheet.size() && sheet[i + 1] == '*') {
            size_t end = sheet.find("*/", i + 2);
            i = (end == std::string_view::npos) ? sheet.size() : end + 2;
            // The blank keeps the words on either side from running together, here and for the two
            // tokens below.
            out += ' ';
            continue;
        }
        if (sheet.substr(i, 4) == "<!--") {
            i += 4;
            out += ' ';
            continue;
        }
        if (sheet.substr(i, 3) == "-->") {
            i += 3;
            out += ' ';
            continue;
        }
        // Nothing to remove starts here. Copying and passing the character also keeps the loop
        // moving on a lone "/", "<" or "-".
        out += c;
        ++i;
        if (c != '"' && c != '\'')
            continue;
        // A string runs to its closing quote or to the end of the line; a backslash keeps the next
        // character whatever it is.
        while (i < sheet.size()) {
            size_t stop = i;
            while (stop < sheet.size() && sheet[stop] != c && sheet[stop] != '\\' && sheet[stop] != '\n')
                ++stop;
            out.append(sheet.substr(i, stop - i));
            i = stop;
            if (i >= sheet.size())
                break;
            char s = sheet[i++];
            out += s;
            if (s == '\\') {
                if (i < sheet.size())
                    out += sheet[i++];
                continue;
            }
            break; // the closing quote or the end of the line
        }
    }
    return out;
}

} // namespace

void ForEachCssRule(
    std::string_view sheetText,
    const std::function<void(std::string_view selector, std::string_view declarations)>& visit) {
    // The blocks given to visit are views into this copy, which ends with the call.
    std::string sheet = StripSheetNoise(sheetText);
    size_t i = 0;
    while (i < sheet.size()) {
        // A stray ";" or "}" between rules is skipped, so a surplus brace does not become part of
        // the next selector.
        while (i < sheet.size() && (tp::ascii::IsHtmlSpace(sheet[i]) || sheet[i] == ';' || sheet[i] == '}'))
            ++i;
        if (i >= sheet.size())
            break;
        size_t open = sheet.find('{', i);
        if (sheet[i] == '@') {
            size_t semicolon = sheet.find(';', i);
            // A ";" before any "{" ends the at-rule as a statement. Otherwise it has a block,
            // skipped whole with the rules nested in it, such as those of @media.
            if (semicolon != std::string::npos && (open == std::string::npos || semicolon < open)) {
                i = semicolon + 1; // @import, @charset
                continue;
            }
            i = (open == std::string::npos) ? sheet.size() : SkipBlock(sheet, open);
            continue;
        }
        if (open == std::string::npos)
            break; // a selector without a block
        size_t end = SkipBlock(sheet, open);
        std::string_view body = std::string_view(sheet).substr(open + 1, end - open - 1);
        // The view taken above still holds the closing brace: "a{b}" has open 1 and end 4, so body
        // is "b}" before this.
        if (!body.empty() && body.back() == '}')
            body.remove_suffix(1);
        std::string selectors = Collapse(std::string_view(sheet).substr(i, open - i));
        // Commas in brackets or strings do not split, so ":not(a, b)" stays one selector.
        for (std::string_view selector : SplitCssTopLevel(selectors, ',')) {
            selector = tp::ascii::TrimHtmlSpace(selector);
            if (!selector.empty())
                visit(selector, body);
        }
        i = end;
    }
}

std::vector<CssRule> ParseCssRules(std::string_view sheetText) {
    std::vector<CssRule> rules;
    // The selectors of a group share their block: it is normalised once.
    std::string_view last;
    std::string cssText;
    ForEachCssRule(sheetText, [&](std::string_view selector, std::string_view body) {
        // Comparing addresses is enough: the selectors of a group get the very same view, and two
        // blocks never start at the same place in the sheet.
        if (body.data() != last.data() || body.size() != last.size() || rules.empty()) {
            cssText = NormaliseCssText(body);
            last = body;
        }
        rules.push_back(CssRule{std::string(selector), cssText});
    });
    return rules;
}

} // namespace tp::design
