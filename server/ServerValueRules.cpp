#include "server/ServerValueRules.h"

#include "framework/ResourceStrings.h"
#include "res/resource.h"

#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string_view>

namespace {

using tp::framework::kNoId;

// The runtime library's atoi/atol: leading blanks and one sign consumed,
// digits up to the first other character, 0 without digits, and a result
// held at the limits of 32 bits when the digits say more.
std::int32_t AtoI(const CString& text) {
    std::string_view s(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::int64_t(INT32_MAX) + 1;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        value = std::min(kLimit, value * 10 + (s[i] - '0'));
    if (negative)
        return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, INT32_MAX));
}

CString DecimalText(long value) {
    CString text;
    text.Format("%ld", value);
    return text;
}

// strtod in the "C" locale: the page's values use "." whatever the user's locale.
double StrToD(const CString& text) {
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(text.GetString(), nullptr, cLocale);
}

// What _gcvt writes with 10 significant digits: the shortest of fixed and
// exponent forms, trailing zeros dropped, and a decimal point always present
// in the mantissa ("3.", "1.e+20").
CString GeneralText(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 10);
    std::string text(buffer, result.ptr);
    if (text.find_first_of("0123456789") == std::string::npos)
        return CString(text); // inf, nan
    if (text.find('.') == std::string::npos) {
        std::size_t exponent = text.find('e');
        text.insert(exponent == std::string::npos ? text.size() : exponent, ".");
    }
    return CString(text);
}

// Characters of UTF-8 text (the narrow strings' encoding): a lead byte starts one.
int CharacterCount(const CString& text) {
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return count;
}

CString FirstCharacter(const CString& text) {
    int end = text.IsEmpty() ? 0 : 1;
    while (end < text.GetLength() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return text.Left(end);
}

// One check: the corrected form of a value, which passes when it is the value itself.
struct TypeRule {
    const char* type;
    UINT message;
    CString (*corrected)(const CString& value);
};

const TypeRule kRules[] = {
    {"boolean", IDS_INVALID_BOOLEAN,
     [](const CString& v) { return CString(v == "true" || v == "false" ? v : CString("false")); }},
    {"int", IDS_INVALID_INT_OR_SHORT, [](const CString& v) { return DecimalText(AtoI(v)); }},
    {"short", IDS_INVALID_INT_OR_SHORT, [](const CString& v) { return DecimalText(AtoI(v)); }},
    {"long", IDS_INVALID_LONG, [](const CString& v) { return DecimalText(AtoI(v)); }},
    {"float", IDS_INVALID_FLOAT_OR_DOUBLE, [](const CString& v) { return GeneralText(StrToD(v)); }},
    {"double", IDS_INVALID_FLOAT_OR_DOUBLE, [](const CString& v) { return GeneralText(StrToD(v)); }},
    {"char", IDS_INVALID_CHAR,
     [](const CString& v) { return CharacterCount(v) <= 1 ? v : FirstCharacter(v); }},
    {"byte", IDS_INVALID_BYTE,
     [](const CString& v) { return DecimalText(static_cast<std::int8_t>(AtoI(v))); }},
    {"object", kNoId, [](const CString& v) { return v; }},
    {"String", kNoId, [](const CString& v) { return v; }},
};

} // namespace

BOOL IsValidScriptName(const CString& name) {
    CString copy = name;
    copy.MakeLower();
    if (!copy.IsEmpty() && copy[0] >= '0' && copy[0] <= '9')
        return FALSE;
    static constexpr const char* kAllowed = "_abcdefghijklmnopqrstuvwxyz0123456789";
    return copy.SpanIncluding(kAllowed).GetLength() == copy.GetLength();
}

UINT CheckTypedValue(CString& type, CString& value) {
    for (const TypeRule& rule : kRules) {
        if (type != rule.type)
            continue;
        CString corrected = rule.corrected(value);
        if (corrected == value)
            return kNoId;
        value = corrected;
        return rule.message;
    }
    type = "String";
    return IDS_INVALID_NO_DATA_TYPE;
}
