/*
 * Checks UnifiedDiff in two ways: fixed pairs of texts with the exact hunks they must give, and
 * random edits whose diff, applied to the old text by the small patcher here, must give back the
 * new text. The fixed cases pin the format, while the random rounds accept any correct diff, even
 * one that is not the shortest.
 */
#include "app/UnifiedDiff.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tagprops::app {
namespace {

struct DiffCase {
    const char* name;
    std::string before;
    std::string after;
    std::string expected; // after the header
};

TEST(UnifiedDiffTest, WritesHunksAsDiffDoes) {
    const std::string tenLines = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
    const DiffCase cases[] = {
        {"equal texts give nothing", "a\nb\n", "a\nb\n", ""},
        {"one changed line with its context", tenLines, "1\n2\n3\n4\nfive\n6\n7\n8\n9\n10\n",
         "@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+five\n 6\n 7\n 8\n"},
        {"changes far apart make two hunks", tenLines, "one\n2\n3\n4\n5\n6\n7\n8\n9\nten\n",
         "@@ -1,4 +1,4 @@\n-1\n+one\n 2\n 3\n 4\n@@ -7,4 +7,4 @@\n 7\n 8\n 9\n-10\n+ten\n"},
        {"changes six lines apart share a hunk", tenLines, "1\ntwo\n3\n4\n5\n6\n7\n8\nnine\n10\n",
         "@@ -1,10 +1,10 @@\n 1\n-2\n+two\n 3\n 4\n 5\n 6\n 7\n 8\n-9\n+nine\n 10\n"},
        {"an added line at the start", "a\nb\n", "new\na\nb\n", "@@ -1,2 +1,3 @@\n+new\n a\n b\n"},
        {"from an empty text", "", "a\n", "@@ -0,0 +1 @@\n+a\n"},
        {"a last line without a line end", "a\nb", "a\nc",
         "@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+c\n\\ No newline at end of file\n"},
        {"CRLF line ends are kept", "a\r\nb\r\n", "a\r\nB\r\n", "@@ -1,2 +1,2 @@\n a\r\n-b\r\n+B\r\n"},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string diff = UnifiedDiff(c.before, c.after, "page.html", "page.html");
        if (c.expected.empty()) {
            EXPECT_EQ(diff, "");
            continue;
        }
        EXPECT_EQ(diff, "--- page.html\n+++ page.html\n" + c.expected);
    }
}

// Applies a unified diff to the text it was made from.
std::string Apply(const std::string& before, const std::string& diff) {
    std::vector<std::string> lines;
    std::istringstream in(before);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::vector<std::string> out;
    std::size_t next = 0;
    std::istringstream patch(diff);
    std::string line;
    // Skips the two header lines. With an empty diff both reads fail, the loop never runs and the
    // old lines are copied unchanged.
    std::getline(patch, line);
    std::getline(patch, line);
    while (std::getline(patch, line)) {
        if (line.rfind("@@ -", 0) == 0) {
            std::size_t start = std::stoul(line.substr(4));
            // A comma belongs to the old range only if it comes before the space that ends it. "@@
            // -2,7 +2,7 @@" gives 7; in "@@ -1 +1,2 @@" the comma comes later, so the count is 1.
            std::size_t count =
                line.find(',') < line.find(' ', 4) ? std::stoul(line.substr(line.find(',') + 1)) : 1;
            // Starts count from 1, except that with a count of 0 the start names the line after
            // which to insert, which is already the index wanted here.
            std::size_t first = count == 0 ? start : start - 1;
            while (next < first)
                out.push_back(lines[next++]);
        } else if (line[0] == ' ') {
            EXPECT_EQ(lines[next], line.substr(1));
            out.push_back(lines[next++]);
        } else if (line[0] == '-') {
            EXPECT_EQ(lines[next], line.substr(1));
            ++next;
        } else if (line[0] == '+') {
            out.push_back(line.substr(1));
        }
    }
    while (next < lines.size())
        out.push_back(lines[next++]);
    std::string text;
    for (const std::string& l : out)
        text += l + "\n";
    return text;
}

TEST(UnifiedDiffTest, RandomEditsApplyBackToTheNewText) {
    std::mt19937 random(23);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> lines;
        int count = static_cast<int>(random() % 40);
        // Only four different letters, so lines repeat a lot and the diff has many false matches
        // to choose from.
        for (int i = 0; i < count; ++i)
            lines.push_back(std::string(1, static_cast<char>('a' + random() % 4)));
        std::string before;
        for (const std::string& l : lines)
            before += l + "\n";
        for (int edits = static_cast<int>(random() % 6); edits > 0; --edits) {
            // An empty list would mean a remainder by zero. Index 0 still works for the insertion,
            // and the other two edits are skipped then.
            std::size_t at = lines.empty() ? 0 : random() % lines.size();
            switch (random() % 3) {
            case 0:
                lines.insert(lines.begin() + static_cast<long>(at), "new");
                break;
            case 1:
                if (!lines.empty())
                    lines.erase(lines.begin() + static_cast<long>(at));
                break;
            default:
                if (!lines.empty())
                    lines[at] = "changed";
            }
        }
        std::string after;
        for (const std::string& l : lines)
            after += l + "\n";
        SCOPED_TRACE(before + "=>\n" + after);
        EXPECT_EQ(Apply(before, UnifiedDiff(before, after, "a", "b")), after);
    }
}

} // namespace
} // namespace tagprops::app
