/*
 * Compares two texts line by line and writes the difference in the unified format of diff -u.
 * UnifiedDiff splits both sides, sets aside the equal lines at the start and end, and lets
 * MyersEdits work out the rest. The result is one list of Keep, Remove and Add edits covering both
 * texts in full, which is then cut into hunks. Lines are views into the caller's texts, so nothing
 * here may outlive them.
 */
#include "app/UnifiedDiff.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tagprops::app {

namespace {

// Unchanged lines shown before and after a change.
constexpr std::size_t kContext = 3;

// Each line keeps its line break, so a last line without one differs from the same line with one.
// An empty text has no lines at all.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

enum class Op { Keep, Remove, Add };

struct Edit {
    Op op;
    std::size_t line; // index in the side the op reads: before for Keep/Remove, after for Add
};

// The shortest edit script between a[aBegin, aEnd) and b[bBegin, bEnd), Myers'
// greedy forward search with the trace of every step kept for the walk back.
void MyersEdits(const std::vector<std::string_view>& a, std::size_t aBegin, std::size_t aEnd,
                const std::vector<std::string_view>& b, std::size_t bBegin, std::size_t bEnd,
                std::vector<Edit>& edits) {
    // Signed, because diagonals go below zero.
    const long n = static_cast<long>(aEnd - aBegin);
    const long m = static_cast<long>(bEnd - bBegin);
    const long max = n + m;
    const long offset = max + 1;
    // Diagonals run from -max to max with a spare slot at each end, and offset turns one into an
    // index: with n 2 and m 1, diagonal -3 is at 1 and 3 is at 7. The zeros let step 0 start at x
    // 0.
    std::vector<long> v(static_cast<std::size_t>(2 * max + 3), 0);
    // trace[d] holds the furthest x of every diagonal -(d-1)..d-1 reached in d-1
    // steps: what the walk back needs, in O(D^2) memory rather than O(D(N+M)).
    std::vector<std::vector<long>> trace;
    long found = -1;
    // Removing all of a and adding all of b takes max steps, so the search finds an end by then.
    for (long d = 0; d <= max && found < 0; ++d) {
        if (d == 0)
            trace.emplace_back();
        else
            trace.emplace_back(v.begin() + (offset - d + 1), v.begin() + (offset + d));
        // Diagonal k is x - y, and d edits reach only diagonals of d's parity. Going by two
        // therefore leaves the neighbours k - 1 and k + 1 with their values from step d - 1.
        for (long k = -d; k <= d; k += 2) {
            // Coming from k + 1 adds a line of b and leaves x alone; coming from k - 1 removes a
            // line of a and moves x on. A tie goes to the removal.
            long x = (k == -d || (k != d && v[k - 1 + offset] < v[k + 1 + offset])) ? v[k + 1 + offset]
                                                                                    : v[k - 1 + offset] + 1;
            long y = x - k;
            while (x < n && y < m && a[aBegin + x] == b[bBegin + y]) {
                ++x;
                ++y;
            }
            v[k + offset] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    // Walk back from (n, m) through the trace, collecting edits in reverse.
    std::vector<Edit> reversed;
    long x = n;
    long y = m;
    for (long d = found; d > 0; --d) {
        const std::vector<long>& before = trace[static_cast<std::size_t>(d)];
        auto reached = [&](long diagonal) { return before[static_cast<std::size_t>(diagonal + d - 1)]; };
        long k = x - y;
        // Must make the same choice as the forward search, or the walk leaves the path found. The
        // tests of k against -d and d also keep reached inside the 2d - 1 entries of trace[d].
        bool down = k == -d || (k != d && reached(k - 1) < reached(k + 1));
        long previousK = down ? k + 1 : k - 1;
        long previousX = reached(previousK);
        long previousY = previousX - previousK;
        // Undoes the run of equal lines that followed this step's edit, stopping where that edit
        // ended. For one line replaced by another the walk meets the Add first, so after reversal
        // the Remove comes before it.
        while (x > previousX + (down ? 0 : 1) && y > previousY + (down ? 1 : 0)) {
            --x;
            --y;
            reversed.push_back({Op::Keep, aBegin + x});
        }
        if (down) {
            --y;
            reversed.push_back({Op::Add, bBegin + y});
        } else {
            --x;
            reversed.push_back({Op::Remove, aBegin + x});
        }
    }
    // What is left is the run of equal lines from before the first edit.
    while (x > 0 && y > 0) {
        --x;
        --y;
        reversed.push_back({Op::Keep, aBegin + x});
    }
    edits.insert(edits.end(), reversed.rbegin(), reversed.rend());
}

// start counts from 0 and the output from 1: start 4 with count 3 gives "5,3", and with count 1
// just "5". An empty side at the top gives "0,0".
std::string Range(std::size_t start, std::size_t count) {
    // diff -u names an empty side by the line before it.
    std::string text = std::to_string(count == 0 ? start : start + 1);
    if (count != 1)
        text += "," + std::to_string(count);
    return text;
}

void AppendLine(std::string& out, char mark, std::string_view line) {
    out += mark;
    out += line;
    if (line.empty() || line.back() != '\n')
        out += "\n\\ No newline at end of file\n";
}

} // namespace

std::string UnifiedDiff(std::string_view before, std::string_view after, std::string_view beforeLabel,
                        std::string_view afterLabel) {
    if (before == after)
        return {};
    const std::vector<std::string_view> a = SplitLines(before);
    const std::vector<std::string_view> b = SplitLines(after);
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    std::size_t tail = 0;
    // Taking head off both limits stops a line from being counted at both ends. With one line x
    // before and two after, head is 1 and tail stays 0, which leaves one added line.
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;

    std::vector<Edit> edits;
    for (std::size_t i = 0; i < head; ++i)
        edits.push_back({Op::Keep, i});
    MyersEdits(a, head, a.size() - tail, b, head, b.size() - tail, edits);
    // Keep edits index the before side, here and in the head loop, as the line is the same in
    // both.
    for (std::size_t i = a.size() - tail; i < a.size(); ++i)
        edits.push_back({Op::Keep, i});

    std::string out = "--- " + std::string(beforeLabel) + "\n+++ " + std::string(afterLabel) + "\n";
    std::size_t i = 0;
    while (i < edits.size()) {
        // The next change, and the hunk around it: changes closer than twice the
        // context share a hunk.
        while (i < edits.size() && edits[i].op == Op::Keep)
            ++i;
        if (i == edits.size())
            break;
        std::size_t first = i >= kContext ? i - kContext : 0;
        std::size_t last = i;
        std::size_t keeps = 0;
        // Six unchanged lines between two changes still join them; the seventh ends the hunk. With
        // a change at edit 10, one at 17 joins, while one at 18 starts a new hunk at 15, past the
        // end of this one at 14.
        for (std::size_t j = i; j < edits.size(); ++j) {
            if (edits[j].op != Op::Keep) {
                last = j;
                keeps = 0;
            } else if (++keeps > 2 * kContext) {
                break;
            }
        }
        std::size_t end = std::min(edits.size(), last + 1 + kContext);

        // Where the hunk starts on each side: count the lines before it.
        std::size_t aStart = 0;
        std::size_t bStart = 0;
        // Added lines do not exist on the before side, nor removed ones on the after side, so each
        // start skips the other's edits.
        for (std::size_t j = 0; j < first; ++j) {
            if (edits[j].op != Op::Add)
                ++aStart;
            if (edits[j].op != Op::Remove)
                ++bStart;
        }
        std::size_t aCount = 0;
        std::size_t bCount = 0;
        std::string body;
        for (std::size_t j = first; j < end; ++j) {
            const Edit& edit = edits[j];
            if (edit.op == Op::Keep) {
                AppendLine(body, ' ', a[edit.line]);
                ++aCount;
                ++bCount;
            } else if (edit.op == Op::Remove) {
                AppendLine(body, '-', a[edit.line]);
                ++aCount;
            } else {
                AppendLine(body, '+', b[edit.line]);
                ++bCount;
            }
        }
        // The header needs both counts, so the body is built first.
        out += "@@ -" + Range(aStart, aCount) + " +" + Range(bStart, bCount) + " @@\n" + body;
        i = end;
    }
    return out;
}

} // namespace tagprops::app
