#pragma once
// The unified diff of two texts, line by line, as `diff -u` writes it: a
// header naming both sides, hunks with three lines of context, and
// "\ No newline at end of file" after a last line without one. Lines keep
// their own endings, so a page with CRLF line ends diffs as it is written.
//
// The lines in between the common head and tail are compared with Myers'
// O(ND) algorithm: an edit of a few attributes costs time in proportion to the
// page's length plus the square of the lines changed, so a large page with a
// small edit diffs in linear time.

#include <string>
#include <string_view>

namespace tagprops::app {

// Empty when the texts are equal.
std::string UnifiedDiff(std::string_view before, std::string_view after, std::string_view beforeLabel,
                        std::string_view afterLabel);

} // namespace tagprops::app
