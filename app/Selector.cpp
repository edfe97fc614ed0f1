/*
 * Parses selector text into a chain of steps, tests outline elements against it, and settles on
 * one element or an error message. SelectorReader fills the chain and the optional :nth number in
 * one forward pass; it refuses an empty chain, and the matching code relies on that. MatchAll
 * tries the elements in document order, and MatchesAt checks the last step first, then climbs
 * through the parents. SelectOne turns the matches into start offsets, lets ChooseMatch apply :nth
 * or the one-match rule, and maps the answer back to an outline index.
 */
#include "app/Selector.h"

#include "app/LineIndex.h"
#include "app/PageOutline.h"
#include "platform/text/Ascii.h"

#include <charconv>
#include <limits>

namespace tagprops::app {

namespace {

// The blanks between selector parts and between the words of a class list.
constexpr auto IsBlank = tp::ascii::IsHtmlSpace;

// Bytes from 0x80 up count as name characters, so a UTF-8 name passes byte by byte. The cast
// matters where char is signed: such bytes would be negative there and fail the comparison.
bool IsNameChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || u >= 0x80;
}

// A tag name may hold a prefix (jsp:useBean) and the directive name "%@".
bool IsTagNameChar(char c) {
    return IsNameChar(c) || c == ':' || c == '%' || c == '@';
}

// Compares whole words, and case counts: in "btn primary" the word primary is found, but prim and
// Primary are not. The pos > start test passes over the empty piece left after trailing blanks.
bool ContainsWord(std::string_view list, std::string_view word) {
    std::size_t pos = 0;
    while (pos < list.size()) {
        while (pos < list.size() && IsBlank(list[pos]))
            ++pos;
        std::size_t start = pos;
        while (pos < list.size() && !IsBlank(list[pos]))
            ++pos;
        if (pos > start && list.substr(start, pos - start) == word)
            return true;
    }
    return false;
}

// Keeps a view of the selector text, not a copy, so the text must outlive the reader.
class SelectorReader {
public:
    explicit SelectorReader(std::string_view text) : m_text(text) {}

    // Looks for :nth( before each step, so it is found both right after a step, as in li:nth(2),
    // and after a blank. A selector of :nth(2) alone leaves the chain empty and fails.
    bool Read(std::vector<CompoundSelector>& chain, std::optional<int>& nth, std::string& error) {
        SkipBlanks();
        while (!AtEnd()) {
            if (StartsWith(":nth(")) {
                if (!ReadNth(nth, error))
                    return false;
                SkipBlanks();
                if (!AtEnd())
                    return Fail(error, ":nth(N) must end the selector");
                break;
            }
            CompoundSelector compound;
            if (!ReadCompound(compound, error))
                return false;
            chain.push_back(std::move(compound));
            SkipBlanks();
        }
        if (chain.empty())
            return Fail(error, "the selector names no element");
        return true;
    }

private:
    // Reads one step, up to a blank, :nth( or the end. td.a#b[c] gives tag td, class a, id b and
    // attribute c; the parts after the tag may come in any order and may repeat.
    bool ReadCompound(CompoundSelector& compound, std::string& error) {
        std::size_t start = m_pos;
        // A colon is a tag name character, so :nth( has to be tested at each position. Without
        // that test, li:nth(2) would give the tag name li:nth.
        while (!AtEnd() && IsTagNameChar(Peek()) && !StartsWith(":nth("))
            ++m_pos;
        compound.tagName = std::string(m_text.substr(start, m_pos - start));
        bool any = !compound.tagName.empty();
        while (!AtEnd() && !IsBlank(Peek()) && !StartsWith(":nth(")) {
            char c = Peek();
            ++m_pos;
            if (c == '#' || c == '.') {
                std::string name = ReadName();
                if (name.empty())
                    return Fail(error, std::string("expected a name after '") + c + "'");
                (c == '#' ? compound.ids : compound.classes).push_back(std::move(name));
            } else if (c == '[') {
                AttributeCondition condition;
                if (!ReadAttribute(condition, error))
                    return false;
                compound.attributes.push_back(std::move(condition));
            } else {
                return Fail(error, std::string("unexpected '") + c + "'");
            }
            any = true;
        }
        if (!any)
            return Fail(error, "expected a tag name, #ID, .CLASS or [ATTR]");
        return true;
    }

    // Starts just after the [ and, on success, ends just past the ]. [a] leaves value unset, which
    // asks for presence alone; [a=] sets an empty value, which matches only an attribute whose
    // value is empty.
    bool ReadAttribute(AttributeCondition& condition, std::string& error) {
        SkipBlanks();
        std::size_t start = m_pos;
        while (!AtEnd() && Peek() != '=' && Peek() != ']' && !IsBlank(Peek()))
            ++m_pos;
        condition.name = std::string(m_text.substr(start, m_pos - start));
        if (condition.name.empty())
            return Fail(error, "expected an attribute name after '['");
        SkipBlanks();
        if (!AtEnd() && Peek() == '=') {
            ++m_pos;
            SkipBlanks();
            std::string value;
            if (!AtEnd() && (Peek() == '"' || Peek() == '\'')) {
                char quote = Peek();
                // A quoted value runs to the next quote of the same kind, so it may hold blanks, ]
                // and the other kind of quote. There are no escapes.
                std::size_t close = m_text.find(quote, m_pos + 1);
                if (close == std::string_view::npos)
                    return Fail(error, "unterminated quoted value");
                value = std::string(m_text.substr(m_pos + 1, close - m_pos - 1));
                m_pos = close + 1;
            } else {
                std::size_t valueStart = m_pos;
                while (!AtEnd() && Peek() != ']' && !IsBlank(Peek()))
                    ++m_pos;
                value = std::string(m_text.substr(valueStart, m_pos - valueStart));
            }
            condition.value = std::move(value);
            SkipBlanks();
        }
        if (AtEnd() || Peek() != ']')
            return Fail(error, "expected ']' after [" + condition.name);
        ++m_pos;
        return true;
    }

    // Must be called with the position at ":nth(", because it skips those five characters without
    // testing them.
    bool ReadNth(std::optional<int>& nth, std::string& error) {
        m_pos += 5; // ":nth("
        std::size_t close = m_text.find(')', m_pos);
        if (close == std::string_view::npos)
            return Fail(error, "expected ')' after :nth(N");
        std::string_view digits = m_text.substr(m_pos, close - m_pos);
        int value = 0;
        auto [end, result] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars consumes all the digits even when the number is too big for int. The end test
        // thus tells 99999999999, reported here, from 99999999999x, which gets the general message
        // below.
        if (result == std::errc::result_out_of_range && end == digits.data() + digits.size())
            return Fail(error, ":nth(" + std::string(digits) + ") is too large: N is at most " +
                                   std::to_string(std::numeric_limits<int>::max()));
        if (digits.empty() || result != std::errc() || end != digits.data() + digits.size() || value < 1)
            return Fail(error, ":nth(N) needs a whole number of at least 1");
        nth = value;
        m_pos = close + 1;
        return true;
    }

    std::string ReadName() {
        std::size_t start = m_pos;
        while (!AtEnd() && IsNameChar(Peek()))
            ++m_pos;
        return std::string(m_text.substr(start, m_pos - start));
    }

    bool Fail(std::string& error, std::string reason) {
        error = std::move(reason);
        return false;
    }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(Peek()))
            ++m_pos;
    }
    bool StartsWith(std::string_view prefix) const { return m_text.substr(m_pos).starts_with(prefix); }
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return m_text[m_pos]; }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Shows at most five line numbers: seven matches give five and then ", ...". Matches that share a
// line repeat its number.
std::string DescribeLines(const std::vector<std::size_t>& begins, const LineIndex& lines) {
    constexpr std::size_t kShown = 5;
    std::string text = begins.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < begins.size() && i < kShown; ++i) {
        if (i > 0)
            text += ", ";
        text += std::to_string(lines.PositionOf(begins[i]).line);
    }
    if (begins.size() > kShown)
        text += ", ...";
    return text;
}

} // namespace

// All conditions of the step must hold, and a missing attribute fails its condition. Each id is
// compared with the whole id value, so #a#b can't match, while .a.b matches an element whose class
// list holds both words.
bool CompoundSelector::Matches(const PageOutline& outline, std::size_t index) const {
    if (!tagName.empty() && !EqualsIgnoringCase(tagName, outline[index].tagName))
        return false;
    for (const std::string& id : ids) {
        auto value = outline.AttributeOf(index, "id");
        if (!value || *value != id)
            return false;
    }
    for (const std::string& className : classes) {
        auto value = outline.AttributeOf(index, "class");
        if (!value || !ContainsWord(*value, className))
            return false;
    }
    for (const AttributeCondition& condition : attributes) {
        auto value = outline.AttributeOf(index, condition.name);
        if (!value || (condition.value && *value != *condition.value))
            return false;
    }
    return true;
}

std::optional<Selector> Selector::Parse(std::string_view text, std::string& error) {
    Selector selector;
    SelectorReader reader(text);
    if (!reader.Read(selector.m_chain, selector.m_nth, error))
        return std::nullopt;
    return selector;
}

bool Selector::MatchesAt(const PageOutline& outline, std::size_t index) const {
    if (!m_chain.back().Matches(outline, index))
        return false;
    // With descendant steps only, the nearest ancestor that matches a step is
    // always the best choice: every ancestor of a farther one is also its ancestor.
    int ancestor = outline[index].parent;
    // Takes the steps from right to left. For table tr td on a td, step 1 climbs to the nearest
    // tr, then step 0 climbs from that tr's parent to a table. A negative index means the
    // ancestors ran out with a step still unmet.
    for (std::size_t step = m_chain.size() - 1; step-- > 0;) {
        while (ancestor >= 0 && !m_chain[step].Matches(outline, static_cast<std::size_t>(ancestor)))
            ancestor = outline[static_cast<std::size_t>(ancestor)].parent;
        if (ancestor < 0)
            return false;
        // Moving up before the next step keeps one element from serving two steps: div div needs
        // one div inside another.
        ancestor = outline[static_cast<std::size_t>(ancestor)].parent;
    }
    return true;
}

std::vector<std::size_t> Selector::MatchAll(const PageOutline& outline) const {
    std::vector<std::size_t> matches;
    for (std::size_t i = 0; i < outline.Size(); ++i) {
        if (MatchesAt(outline, i))
            matches.push_back(i);
    }
    return matches;
}

// Names come as written and may repeat: #a #b gives "id" twice.
std::vector<std::string> Selector::AttributeNames() const {
    std::vector<std::string> names;
    for (const CompoundSelector& compound : m_chain) {
        if (!compound.ids.empty())
            names.emplace_back("id");
        if (!compound.classes.empty())
            names.emplace_back("class");
        for (const AttributeCondition& condition : compound.attributes)
            names.push_back(condition.name);
    }
    return names;
}

std::optional<std::vector<std::string>> Selector::TagNames() const {
    std::vector<std::string> names;
    for (const CompoundSelector& compound : m_chain) {
        // One step without a tag rules out the whole list, since that step could match an element
        // of any name: div .x gives nullopt.
        if (compound.tagName.empty())
            return std::nullopt;
        names.push_back(compound.tagName);
    }
    return names;
}

// Without :nth, several matches are an error rather than a silent choice of the first. The test
// for no match comes first, so the later messages have at least one line to show.
SelectionResult ChooseMatch(const Selector& selector, std::string_view text,
                            const std::vector<std::size_t>& matchBegins, const LineIndex& lines) {
    const std::size_t count = matchBegins.size();
    std::string quoted = "\"" + std::string(text) + "\"";
    if (count == 0)
        return {std::nullopt, "selector " + quoted + " matches no element"};
    if (auto nth = selector.Nth()) {
        // Parse accepts only N from 1 up, so the cast can't wrap and the subtraction below can't
        // go under zero. :nth(2) with three matches answers index 1.
        if (static_cast<std::size_t>(*nth) > count) {
            return {std::nullopt, "selector " + quoted + " asks for match " + std::to_string(*nth) + " but " +
                                      std::to_string(count) + " element" +
                                      (count == 1 ? " matches" : "s match") + " (" +
                                      DescribeLines(matchBegins, lines) + ")"};
        }
        return {static_cast<std::size_t>(*nth) - 1, {}};
    }
    if (count > 1) {
        return {std::nullopt, "selector " + quoted + " matches " + std::to_string(count) + " elements (" +
                                  DescribeLines(matchBegins, lines) + "); add :nth(N) or narrow it"};
    }
    return {0, {}};
}

SelectionResult SelectOne(const Selector& selector, std::string_view text, const PageOutline& outline,
                          const LineIndex& lines) {
    std::vector<std::size_t> matches = selector.MatchAll(outline);
    std::vector<std::size_t> begins;
    begins.reserve(matches.size());
    for (std::size_t index : matches)
        begins.push_back(outline[index].begin);
    SelectionResult result = ChooseMatch(selector, text, begins, lines);
    // Turns a position among the matches into an outline index. With matches 4, 9 and 12, :nth(2)
    // gives position 1 and then index 9.
    if (result.element)
        result.element = matches[*result.element];
    return result;
}

} // namespace tagprops::app
