#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tp::design {

// One declaration of a block: "name: value" with an optional "!important".
struct CssDeclaration {
    std::string name; // lower case
    std::string value;
    bool important = false;
};

// Parses declaration text (an inline STYLE or a rule's body) as a browser does: comments dropped, blanks
// collapsed, names lower-cased, declarations without a name or a value dropped, a later declaration of the
// same property replacing the earlier one.
std::vector<CssDeclaration> ParseCssDeclarations(std::string_view text);

// Splits at `separator` outside strings, comments and brackets; the parts, with the separators between them,
// make up the whole text.
std::vector<std::string_view> SplitCssTopLevel(std::string_view text, char separator);

// "name: value; name: value !important"
std::string FormatCssDeclarations(const std::vector<CssDeclaration>& declarations);

// Parse then format.
std::string NormaliseCssText(std::string_view text);

// One style rule of a sheet.
struct CssRule {
    std::string selectorText;
    std::string cssText; // normalised declarations
};

// Splits a style sheet into its rules, one per selector of a group. At-rules, comments and the HTML comment
// tokens a STYLE element may hold are skipped; unbalanced text never throws or loops.
std::vector<CssRule> ParseCssRules(std::string_view sheet);

// The rules of a sheet as ParseCssRules finds them, without normalising their declarations: visit(selector,
// declarations) is called once per selector of a group, in order, with the rule's block as written (comments
// removed, without its braces); both views are valid during the call only. ParseCssRules gives each such
// rule the cssText NormaliseCssText(declarations).
void ForEachCssRule(
    std::string_view sheet,
    const std::function<void(std::string_view selector, std::string_view declarations)>& visit);

} // namespace tp::design
