// The name rule and the typed-value check of page variables, row by row.

#include "framework/ResourceStrings.h"
#include "res/resource.h"
#include "server/ServerValueRules.h"

#include <gtest/gtest.h>

namespace {

using tp::framework::kNoId;

TEST(ServerValueRulesTest, NameRule) {
    // Letters, digits and the underscore are accepted, with no digit in front. The rule is limited
    // to ASCII, so the two bytes of an accented letter fail, and it covers the text to its end, so
    // a trailing newline fails. An empty name passes here, and a caller that needs a name must
    // check for that itself.
    struct Case {
        const char* name;
        bool valid;
    } cases[] = {
        {"_a1", true},  {"A_B", true},  {"", true},     {"abc_XYZ_09", true}, {"_", true},
        {"1a", false},  {"007", false}, {"a-b", false}, {"a b", false},       {"\xC3\xA9", false},
        {"a.b", false}, {"a$", false},  {" a", false},  {"a\n", false},
    };
    // The comparison with FALSE turns the BOOL into a bool, so any nonzero answer counts as valid.
    for (const auto& row : cases)
        EXPECT_EQ(row.valid, IsValidScriptName(row.name) != FALSE) << '"' << row.name << '"';
}

TEST(ServerValueRulesTest, TypedValues) {
    // A number passes only in the form in which it is written back: 7 is accepted, while 007 is
    // refused and becomes 7. Text after the number is cut off, and text without a number gives 0.
    struct Case {
        const char* type;
        const char* value;
        // The id of the message to show, or kNoId when the value is accepted as it stands.
        UINT message;
        // What the value holds after the call. Too large an int stops at 2147483647, while a byte
        // wraps around: 200 becomes 200 - 256 = -56. A float or double needs its decimal point, so
        // 3 becomes 3., and is written with at most ten significant digits. A char keeps its first
        // character, counted in characters and not in bytes.
        const char* correctedValue;
        // Differs from the type passed in only when that type is unknown. It then becomes String
        // and the value is left as it was.
        const char* correctedType;
    } cases[] = {
        {"boolean", "true", kNoId, "true", "boolean"},
        {"boolean", "false", kNoId, "false", "boolean"},
        {"boolean", "TRUE", IDS_INVALID_BOOLEAN, "false", "boolean"},
        {"boolean", "", IDS_INVALID_BOOLEAN, "false", "boolean"},
        {"int", "7", kNoId, "7", "int"},
        {"int", "-12", kNoId, "-12", "int"},
        {"int", "007", IDS_INVALID_INT_OR_SHORT, "7", "int"},
        {"int", "12abc", IDS_INVALID_INT_OR_SHORT, "12", "int"},
        {"int", " 5", IDS_INVALID_INT_OR_SHORT, "5", "int"},
        {"int", "+5", IDS_INVALID_INT_OR_SHORT, "5", "int"},
        {"int", "abc", IDS_INVALID_INT_OR_SHORT, "0", "int"},
        {"int", "", IDS_INVALID_INT_OR_SHORT, "0", "int"},
        {"int", "99999999999", IDS_INVALID_INT_OR_SHORT, "2147483647", "int"},
        {"int", "-2147483648", kNoId, "-2147483648", "int"},
        {"short", "70000", kNoId, "70000", "short"}, // no range check for short
        {"short", "1.5", IDS_INVALID_INT_OR_SHORT, "1", "short"},
        {"long", "123", kNoId, "123", "long"},
        {"long", "0x10", IDS_INVALID_LONG, "0", "long"},
        {"float", "3", IDS_INVALID_FLOAT_OR_DOUBLE, "3.", "float"},
        {"float", "3.", kNoId, "3.", "float"},
        {"float", "3.5", kNoId, "3.5", "float"},
        {"double", "3.50", IDS_INVALID_FLOAT_OR_DOUBLE, "3.5", "double"},
        {"double", "0.1", kNoId, "0.1", "double"},
        {"double", "3.14159265358979", IDS_INVALID_FLOAT_OR_DOUBLE, "3.141592654", "double"},
        {"double", "1e20", IDS_INVALID_FLOAT_OR_DOUBLE, "1.e+20", "double"},
        {"double", "x", IDS_INVALID_FLOAT_OR_DOUBLE, "0.", "double"},
        {"char", "a", kNoId, "a", "char"},
        {"char", "", kNoId, "", "char"},
        {"char", "\xC3\xA9", kNoId, "\xC3\xA9", "char"}, // one character of two bytes
        {"char", "ab", IDS_INVALID_CHAR, "a", "char"},
        {"byte", "-128", kNoId, "-128", "byte"},
        {"byte", "127", kNoId, "127", "byte"},
        {"byte", "128", IDS_INVALID_BYTE, "-128", "byte"},
        {"byte", "200", IDS_INVALID_BYTE, "-56", "byte"},
        {"object", "anything at all", kNoId, "anything at all", "object"},
        {"String", "", kNoId, "", "String"},
        {"Integer", "5", IDS_INVALID_NO_DATA_TYPE, "5", "String"},
        {"string", "5", IDS_INVALID_NO_DATA_TYPE, "5", "String"}, // types compare case-sensitively
        {"", "5", IDS_INVALID_NO_DATA_TYPE, "5", "String"},
    };
    for (const auto& row : cases) {
        // Fresh copies for each row, because the check changes both of its arguments in place.
        CString type = row.type;
        CString value = row.value;
        // This call has to come before the next two comparisons, which look at what it left in
        // value and type.
        EXPECT_EQ(row.message, CheckTypedValue(type, value)) << row.type << " " << row.value;
        EXPECT_EQ(CString(row.correctedValue), value) << row.type << " " << row.value;
        EXPECT_EQ(CString(row.correctedType), type) << row.type << " " << row.value;
    }
}

} // namespace
