/*
 * Turns a list of records into one text and back. Composing writes the version mark and then, for
 * each record, a record mark, the kind letter and the escaped fields; parsing cuts the text at the
 * record marks, looks each kind up in the caller's list and hands the rest of the entry to
 * ParseFields. Because separators inside fields are escaped, a bare one in the text marks a
 * boundary, and cutting needs no look at the fields. Parsing is all or nothing: one bad entry
 * drops the records read before it.
 */
#include "host/server/StoredText.h"

#include "host/tags/AttributeEscaping.h"

#include <algorithm>

namespace tp::server {
namespace {

constexpr std::u16string_view kVersionMark = u"QX1";
constexpr char16_t kRecordMark = u'|';
constexpr char16_t kFieldMark = u',';
constexpr char16_t kEscapeMark = u'\\';

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Two hex digits carry only eight bits, so the escaped characters have to lie below 0x80, the
// range ParseFields takes back. A comma, 0x2C, is written as "\2C".
void AppendField(std::u16string& out, const std::u16string& field) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    for (char16_t c : field) {
        if (!IsStoredEscapedCharacter(c)) {
            out.push_back(c);
            continue;
        }
        out.push_back(kEscapeMark);
        out.push_back(kHex[(c >> 4) & 0xF]);
        out.push_back(kHex[c & 0xF]);
    }
}

// Reads the fields of one record body ("," field ...) into fields.
bool ParseFields(std::u16string_view body, std::vector<std::u16string>& fields) {
    for (std::size_t i = 0; i < body.size(); ++i) {
        char16_t c = body[i];
        if (c == kFieldMark) {
            fields.emplace_back();
            continue;
        }
        if (fields.empty())
            return false; // characters before the first field mark
        if (c != kEscapeMark) {
            fields.back().push_back(c);
            continue;
        }
        // Both digits must lie inside the body: in ",\2" the backslash is at 1 and the size is 3,
        // so 1 + 2 fails the test.
        if (i + 2 >= body.size())
            return false;
        int high = HexDigitValue(body[i + 1]);
        int low = HexDigitValue(body[i + 2]);
        if (high < 0 || high > 7 || low < 0)
            return false;
        fields.back().push_back(static_cast<char16_t>(high * 16 + low));
        // Moves to the second digit; the loop's own step then passes it.
        i += 2;
    }
    return true;
}

} // namespace

bool IsStoredEscapedCharacter(char16_t c) {
    // What the design view escapes in attributes must never appear, so that
    // escaping leaves the text as it is.
    return c == kRecordMark || c == kFieldMark || c == kEscapeMark || tp::tags::IsEscapedCharacter(c);
}

std::u16string ComposeStoredText(const std::vector<StoredRecord>& records) {
    if (records.empty())
        return {};
    std::u16string out(kVersionMark);
    for (const StoredRecord& record : records) {
        out.push_back(kRecordMark);
        out.push_back(record.kind);
        for (const std::u16string& field : record.fields) {
            out.push_back(kFieldMark);
            AppendField(out, field);
        }
    }
    return out;
}

std::optional<std::vector<StoredRecord>> ParseStoredText(std::u16string_view text,
                                                         const std::vector<StoredRecordKind>& kinds) {
    std::vector<StoredRecord> records;
    if (text.empty())
        return records;
    if (!text.starts_with(kVersionMark))
        return std::nullopt;
    text.remove_prefix(kVersionMark.size());
    if (!text.empty() && text.front() != kRecordMark)
        return std::nullopt; // a later version such as "QX12"
    while (!text.empty()) {
        text.remove_prefix(1); // the record mark
        // The last entry has no mark after it, so find gives npos; the minimum makes that the rest
        // of the text, as remove_prefix may not go past the end.
        std::size_t end = std::min(text.find(kRecordMark), text.size());
        std::u16string_view entry = text.substr(0, end);
        text.remove_prefix(end);
        // "||" or a mark at the very end gives an empty entry, which must be turned away before
        // front() reads it.
        if (entry.empty())
            return std::nullopt;
        auto kind = std::find_if(kinds.begin(), kinds.end(),
                                 [&](const StoredRecordKind& k) { return k.kind == entry.front(); });
        if (kind == kinds.end())
            return std::nullopt;
        StoredRecord record{entry.front(), {}};
        if (!ParseFields(entry.substr(1), record.fields))
            return std::nullopt;
        // "P" alone has no fields, while "P," has one empty field, so the two can differ here.
        if (record.fields.size() < kind->minFields || record.fields.size() > kind->maxFields)
            return std::nullopt;
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace tp::server
