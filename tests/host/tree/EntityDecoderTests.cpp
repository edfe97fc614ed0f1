// Character references decoded as a browser decodes them. The expected texts
// are what html5lib (the reference parser of the HTML standard's tests) makes
// of each probe in text and in an attribute value: the names of today's HTML,
// references standing for two characters, the legacy names browsers accept
// without ";" (and, in attributes, keep as written before a letter, digit or
// "="), numeric references and what is no reference at all.

#include "host/tree/EntityDecoder.h"

#include <gtest/gtest.h>

namespace {

struct Probe {
    const char* markup;
    const char* inText;
    const char* inAttribute;
};

const Probe kProbes[] = {
    {"&amp;", "&", "&"},
    {"&amp", "&", "&"},
    {"&AMP", "&", "&"},
    {"&lt", "<", "<"},
    {"&notit;", "\xC2\xACit;", "&notit;"},
    {"&notin;", "\xE2\x88\x89", "\xE2\x88\x89"},
    {"&notin", "\xC2\xACin", "&notin"},
    {"&checkmark;", "\xE2\x9C\x93", "\xE2\x9C\x93"},
    {"&star;", "\xE2\x98\x86", "\xE2\x98\x86"},
    {"&bigstar;", "\xE2\x98\x85", "\xE2\x98\x85"},
    {"&lrarr;", "\xE2\x87\x86", "\xE2\x87\x86"},
    {"&NotEqualTilde;", "\xE2\x89\x82\xCC\xB8", "\xE2\x89\x82\xCC\xB8"},
    {"&nbsp;x", "\xC2\xA0x", "\xC2\xA0x"},
    {"&copy2024",
     "\xC2\xA9"
     "2024",
     "&copy2024"},
    {"&apos", "&apos", "&apos"},
    {"&apos;", "'", "'"},
    {"&euro", "&euro", "&euro"},
    {"&euro;", "\xE2\x82\xAC", "\xE2\x82\xAC"},
    {"&#x20AC;", "\xE2\x82\xAC", "\xE2\x82\xAC"},
    {"&#128;", "\xE2\x82\xAC", "\xE2\x82\xAC"},
    {"&#0;", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
    {"&#xD800;", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
    {"&#x110000;", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
    {"&#65", "A", "A"},
    {"&CounterClockwiseContourIntegral;", "\xE2\x88\xB3", "\xE2\x88\xB3"},
    {"&ThickSpace;", "\xE2\x81\x9F\xE2\x80\x8A", "\xE2\x81\x9F\xE2\x80\x8A"},
    {"&fjlig;", "fj", "fj"},
    {"&unknown;", "&unknown;", "&unknown;"},
    {"&", "&", "&"},
    {"&#", "&#", "&#"},
    {"&#x;", "&#x;", "&#x;"},
    {"&Amp;", "&Amp;", "&Amp;"},
    {"&AElig", "\xC3\x86", "\xC3\x86"},
    {"&frac12x", "\xC2\xBDx", "&frac12x"},
    {"&acE;", "\xE2\x88\xBE\xCC\xB3", "\xE2\x88\xBE\xCC\xB3"},
    {"&ampx", "&x", "&ampx"},
    {"&amp=b", "&=b", "&amp=b"},
    {"&notit=", "\xC2\xACit=", "&notit="},
    {"&lt;x", "<x", "<x"},
    {"&Eacuteb",
     "\xC3\x89"
     "b",
     "&Eacuteb"},
};

TEST(EntityDecoderTest, DecodesAsHtml5libDoes) {
    for (const Probe& probe : kProbes) {
        EXPECT_EQ(probe.inText, tp::tree::decodeCharacterReferences(probe.markup, false)) << probe.markup;
        EXPECT_EQ(probe.inAttribute, tp::tree::decodeCharacterReferences(probe.markup, true)) << probe.markup;
    }
}

// References inside running text, one after another.
TEST(EntityDecoderTest, DecodesEveryReferenceOfARun) {
    EXPECT_EQ("a \xE2\x9C\x93 b \xC2\xA0&nosuch; \xE2\x98\x85\xE2\x98\x85",
              tp::tree::decodeCharacterReferences("a &checkmark; b &nbsp&nosuch; &bigstar;&bigstar;", false));
}

} // namespace
