// Text and attribute values written as markup read back as the text they came from.

#include "host/design/Entities.h"

#include <gtest/gtest.h>

namespace {

struct EncodeCase {
    const char* text;
    const char* asText;
    const char* asAttribute;
};

const EncodeCase kCases[] = {
    {"plain", "plain", "plain"},
    {"a & b", "a &amp; b", "a &amp; b"},
    {"<b>", "&lt;b&gt;", "&lt;b&gt;"},
    {"say \"hi\"", "say \"hi\"", "say &quot;hi&quot;"}, // a quote ends only an attribute
    {"it's", "it's", "it's"},                           // attribute values are written in double quotes
    {"&amp;", "&amp;amp;", "&amp;amp;"},                // a reference in the text stays text
    {"", "", ""},
};

TEST(EntitiesTest, EncodesAndDecodesBack) {
    for (const EncodeCase& c : kCases) {
        EXPECT_EQ(tp::design::EncodeText(c.text), c.asText) << c.text;
        EXPECT_EQ(tp::design::EncodeAttributeValue(c.text), c.asAttribute) << c.text;
        EXPECT_EQ(tp::design::DecodeCharacterReferences(c.asText), c.text) << c.text;
        EXPECT_EQ(tp::design::DecodeCharacterReferences(c.asAttribute), c.text) << c.text;
    }
}

} // namespace
