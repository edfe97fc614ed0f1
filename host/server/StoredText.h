#pragma once

// The stored texts of the server page model (QXPARAMS on BODY, QXLINKARGS on
// links and forms): a version mark followed by one entry per record, in order.
//
//     QX1|P,city,Paris|V,count,0,page,,NONE
//
// Each record is "|", its kind letter, and "," before each field. Inside a
// field, "\" and two upper-case hex digits stand for a character below 0x80
// that the text may not hold as it is: the separators "|" and ",", "\" itself,
// the characters a page stores escaped in attributes (quotes, "&", "<", ">",
// "%") and control characters. Every other character is written as it is, so
// names and values stay readable and the text never changes when an attribute
// value is escaped, unescaped or written between quotes. docs/server-data.md
// describes the format for readers of page sources.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tp::server {

struct StoredRecord {
    char16_t kind = 0;
    std::vector<std::u16string> fields;

    bool operator==(const StoredRecord&) const = default;
};

// What one kind of record may hold.
struct StoredRecordKind {
    char16_t kind;
    std::size_t minFields;
    std::size_t maxFields;
};

// "" for no records.
std::u16string ComposeStoredText(const std::vector<StoredRecord>& records);

// The records of a text; nullopt when the text is not one this version writes
// (another version mark, a kind that is not listed, a wrong number of fields,
// a broken escape). "" gives no records.
std::optional<std::vector<StoredRecord>> ParseStoredText(std::u16string_view text,
                                                         const std::vector<StoredRecordKind>& kinds);

// Whether the format writes c as an escape.
bool IsStoredEscapedCharacter(char16_t c);

} // namespace tp::server
