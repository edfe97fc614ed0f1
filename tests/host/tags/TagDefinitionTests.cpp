// The tag-definition service, its tag list and the tags' attribute definitions.

#include "host/tags/IQXAttributeList.h"
#include "host/tags/IQXTag.h"
#include "host/tags/IQXTagList.h"
#include "host/tags/IQXTagService.h"
#include "host/tags/TagTable.h"
#include "platform/com/Com.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Gives each test a running tag service and its tag list. The order in SetUp matters: the classes
// are registered first, then the service is created and run, and then it is asked for the list.
class TagDefinitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        tp::tags::RegisterTagClasses();
        ASSERT_EQ(S_OK, m_service.CoCreateInstance(CLSID_QXTagService));
        ASSERT_EQ(S_OK, OleRun(m_service));
        ASSERT_EQ(S_OK, m_service->GetTagList(&m_tags));
    }

    // Accepts S_FALSE as well as S_OK, because an unknown name is no failure of the service. The
    // result is then an empty string, and the caller's comparison decides.
    std::string GuidOf(const char* name) {
        CComBSTR guid;
        HRESULT hr = m_service->GetTagGUID(CComBSTR(name), &guid);
        EXPECT_TRUE(hr == S_OK || hr == S_FALSE) << name;
        return guid.ToUtf8();
    }

    // Does not check the result of GetTag: an unknown name gives a null pointer, which callers
    // should test before using it.
    CComPtr<IQXTag> Tag(const char* name) {
        CComPtr<IQXTag> tag;
        m_tags->GetTag(CComBSTR(name), &tag);
        return tag;
    }

    CComPtr<IQXTagService> m_service;
    CComPtr<IQXTagList> m_tags;
};

// Pairs a tag name with the GUID text expected for it, compared as a string, so braces and upper
// case count too.
struct NameToGuid {
    const char* name;
    const char* guid;
};

// Every well-known type GUID, under the spellings pages use.
constexpr NameToGuid kWellKnown[] = {
    {"TABLE", "{2E73EAA6-AB9A-11D0-9922-0060B01A5627}"},
    {"table", "{2E73EAA6-AB9A-11D0-9922-0060B01A5627}"},
    {"Table", "{2E73EAA6-AB9A-11D0-9922-0060B01A5627}"},
    {"tr", "{2E73EAAD-AB9A-11D0-9922-0060B01A5627}"},
    {"td", "{2E73EAA8-AB9A-11D0-9922-0060B01A5627}"},
    {"TH", "{2E73EAAA-AB9A-11D0-9922-0060B01A5627}"},
    {"param", "{3BE612AF-BA85-11D0-990E-00805FD2D25B}"},
    {"META", "{2E73EA98-AB9A-11D0-9922-0060B01A5627}"},
    {"body", "{2E73EA75-AB9A-11D0-9922-0060B01A5627}"},
    {"FONT", "{2E73EA82-AB9A-11D0-9922-0060B01A5627}"},
    {"basefont", "{2E73EA71-AB9A-11D0-9922-0060B01A5627}"},
    {"img", "{2E73EA91-AB9A-11D0-9922-0060B01A5627}"},
    {"MARQUEE", "{2E73EA97-AB9A-11D0-9922-0060B01A5627}"},
    {"applet", "{2E73EA6D-AB9A-11D0-9922-0060B01A5627}"},
    {"AREA", "{2E73EA6E-AB9A-11D0-9922-0060B01A5627}"},
    {"map", "{2E73EA96-AB9A-11D0-9922-0060B01A5627}"},
    {"p", "{2E73EA9D-AB9A-11D0-9922-0060B01A5627}"},
    {"DIV", "{2E73EA7D-AB9A-11D0-9922-0060B01A5627}"},
    {"embed", "{2E73EA81-AB9A-11D0-9922-0060B01A5627}"},
    {"form", "{2E73EA83-AB9A-11D0-9922-0060B01A5627}"},
    {"Select", "{2E73EAA0-AB9A-11D0-9922-0060B01A5627}"},
    {"TEXTAREA", "{3BE612B6-BA85-11D0-990E-00805FD2D25B}"},
    {"option", "{2E73EA9C-AB9A-11D0-9922-0060B01A5627}"},
    {"hr", "{2E73EA8D-AB9A-11D0-9922-0060B01A5627}"},
    {"BASE", "{2E73EA70-AB9A-11D0-9922-0060B01A5627}"},
    {"li", "{2E73EA94-AB9A-11D0-9922-0060B01A5627}"},
    {"FRAMESET", "{2E73EA85-AB9A-11D0-9922-0060B01A5627}"},
    {"frame", "{2E73EA84-AB9A-11D0-9922-0060B01A5627}"},
    {"iframe", "{2E73EA90-AB9A-11D0-9922-0060B01A5627}"},
    {"h1", "{2E73EA86-AB9A-11D0-9922-0060B01A5627}"},
    {"H2", "{2E73EA87-AB9A-11D0-9922-0060B01A5627}"},
    {"h3", "{2E73EA88-AB9A-11D0-9922-0060B01A5627}"},
    {"H4", "{2E73EA89-AB9A-11D0-9922-0060B01A5627}"},
    {"h5", "{2E73EA8A-AB9A-11D0-9922-0060B01A5627}"},
    {"H6", "{2E73EA8B-AB9A-11D0-9922-0060B01A5627}"},
    {"ol", "{2E73EA9B-AB9A-11D0-9922-0060B01A5627}"},
    {"UL", "{2E73EAB0-AB9A-11D0-9922-0060B01A5627}"},
    {"menu", "{3BE612A9-BA85-11D0-990E-00805FD2D25B}"},
    {"DIR", "{3BE61295-BA85-11D0-990E-00805FD2D25B}"},
    {"input", "{2E73EA92-AB9A-11D0-9922-0060B01A5627}"},
    {"a", "{2E73EA6C-AB9A-11D0-9922-0060B01A5627}"},
    {"OBJECT", "{2E73EA9A-AB9A-11D0-9922-0060B01A5627}"},
    {"button", "{2EF41625-3A53-11D1-92BF-00805F9236E9}"},
    {"%@", "{807D1330-ECF8-11D0-81B2-00805F8AF9E8}"},
};

// The GUID is read in two ways, from the service by name and from the definition itself, and both
// must give the text of the table.
TEST_F(TagDefinitionTest, WellKnownTagsHaveTheirGuidInAnyCase) {
    for (const auto& row : kWellKnown) {
        EXPECT_EQ(row.guid, GuidOf(row.name)) << row.name;
        CComPtr<IQXTag> tag = Tag(row.name);
        ASSERT_TRUE(tag) << row.name;
        CComBSTR guid;
        ASSERT_EQ(S_OK, tag->get_TypeGUID(&guid));
        EXPECT_EQ(row.guid, guid.ToUtf8()) << row.name;
    }
}

TEST_F(TagDefinitionTest, UnknownNamesHaveNoDefinitionAndNoGuid) {
    // The names with a colon differ from known ones by letter case or are not defined at all:
    // plain HTML names ignore case, prefixed ones do not. TABLEX and "%@ page" begin with a known
    // name, which must not be enough.
    for (const char* name : {"blink", "", "jsp:usebean", "JSP:useBean", "c:forEach", "TABLEX", "%@ page"}) {
        CComPtr<IQXTag> tag;
        // The two lookups report an unknown name differently: the list fails with E_FAIL, while
        // the service succeeds with S_FALSE and an empty text.
        EXPECT_EQ(E_FAIL, m_tags->GetTag(CComBSTR(name), &tag)) << name;
        EXPECT_FALSE(tag) << name;
        CComBSTR guid;
        EXPECT_EQ(S_FALSE, m_service->GetTagGUID(CComBSTR(name), &guid)) << name;
        EXPECT_EQ(0u, guid.Length()) << name;
    }
}

// Every definition has a braced upper-case GUID; no two tag types share one
// except the forms of the directive tag.
TEST_F(TagDefinitionTest, EveryDefinitionHasItsOwnWellFormedGuid) {
    LONG count = 0;
    ASSERT_EQ(S_OK, m_tags->get_Count(&count));
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GT(count, 100);
    std::set<std::string> seen;
    for (LONG i = 0; i < count; ++i) {
        CComPtr<IQXTag> tag;
        ASSERT_EQ(S_OK, m_tags->Item(i, &tag));
        CComBSTR name, guid;
        ASSERT_EQ(S_OK, tag->get_Name(&name));
        ASSERT_EQ(S_OK, tag->get_TypeGUID(&guid));
        std::string text = guid.ToUtf8();
        // An ASSERT, because the next line dereferences the parsed value.
        ASSERT_TRUE(com::ParseGuid(text)) << name.ToUtf8() << " " << text;
        // Formatting the parsed GUID gives its standard spelling, so a lower-case digit in the
        // definition makes the two texts differ.
        EXPECT_EQ(com::GuidToString(*com::ParseGuid(text)), text) << "not upper case: " << text;
        // The directive forms share a GUID, so they are left out of the uniqueness check and of
        // the lookup by name after it.
        if (name.ToUtf8().starts_with("%@"))
            continue;
        // The second part of insert's result is false when the GUID is already in the set.
        EXPECT_TRUE(seen.insert(text).second) << "shared GUID " << text << " of " << name.ToUtf8();
        // The definition found by its own name is this one.
        CComPtr<IQXTag> again;
        ASSERT_EQ(S_OK, m_tags->GetTag(name, &again));
        // Compares the pointers, so GetTag has to hand out the same object as Item and not an
        // equal copy. Two definitions under one name would fail here.
        EXPECT_EQ(tag.Get(), again.Get());
    }
    CComPtr<IQXTag> none;
    // The count itself is the first index past the end.
    EXPECT_EQ(E_INVALIDARG, m_tags->Item(count, &none));
    EXPECT_EQ(E_INVALIDARG, m_tags->Item(-1, &none));
}

TEST_F(TagDefinitionTest, OwnGuidsAreInTheHostRange) {
    // These tags are not in the table of well-known GUIDs. Their GUIDs must have the host's own
    // beginning and ending.
    for (const char* name : {"SPAN", "br", "jsp:useBean", "%="}) {
        std::string guid = GuidOf(name);
        EXPECT_TRUE(guid.starts_with("{5450")) << name << " " << guid;
        EXPECT_TRUE(guid.ends_with(tp::tags::kOwnGuidSuffix)) << name << " " << guid;
    }
}

// One expected attribute definition: the tag and attribute to look up, its two flags, and its
// permitted values joined by commas, or an empty text where no list is given.
struct AttributeCase {
    const char* tag;
    const char* attribute;
    bool required;
    bool url;
    const char* allowed;
};

// What the JSP pages rely on: required attributes, URL attributes, value lists.
constexpr AttributeCase kAttributes[] = {
    {"jsp:useBean", "id", true, false, ""},
    {"jsp:useBean", "scope", false, false, "page,request,session,application"},
    {"jsp:useBean", "beanName", false, false, ""},
    {"jsp:setProperty", "property", true, false, ""},
    {"jsp:setProperty", "param", false, false, ""},
    {"jsp:getProperty", "name", true, false, ""},
    {"jsp:include", "page", true, true, ""},
    {"jsp:include", "flush", false, false, "true,false"},
    {"jsp:forward", "page", true, true, ""},
    {"jsp:param", "value", true, false, ""},
    {"jsp:plugin", "type", true, false, "bean,applet"},
    {"jsp:plugin", "codebase", true, true, ""},
    {"%@include", "file", true, true, ""},
    {"%@taglib", "uri", true, true, ""},
    {"%@taglib", "prefix", true, false, ""},
    {"%@page", "isErrorPage", false, false, "true,false"},
    {"%@page", "errorPage", false, true, ""},
    {"A", "HREF", false, true, ""},
    {"form", "method", false, false, "get,post"},
    {"IMG", "src", true, true, ""},
    {"TD", "NOWRAP", false, false, ""},
};

TEST_F(TagDefinitionTest, AttributeDefinitionsCarryRequiredUrlAndAllowedValues) {
    for (const auto& row : kAttributes) {
        // Adds the tag and attribute to the messages of the checks in this round, the ASSERT lines
        // included, which have no text of their own.
        SCOPED_TRACE(std::string(row.tag) + " " + row.attribute);
        CComPtr<IQXTag> tag = Tag(row.tag);
        ASSERT_TRUE(tag);
        CComPtr<IQXAttributeList> list;
        ASSERT_EQ(S_OK, tag->GetAttributeList(&list));
        CComPtr<IQXAttribute> attribute;
        // The table mixes upper and lower case for HTML names, so this lookup has to ignore case
        // for them.
        ASSERT_EQ(S_OK, list->Find(CComBSTR(row.attribute), &attribute));
        // Minus one is neither TRUE nor FALSE, so a getter that returned S_OK without setting its
        // result would be noticed.
        BOOL required = -1, url = -1;
        CComBSTR allowed;
        ASSERT_EQ(S_OK, attribute->get_Required(&required));
        ASSERT_EQ(S_OK, attribute->get_IsURL(&url));
        ASSERT_EQ(S_OK, attribute->get_AllowedValues(&allowed));
        EXPECT_EQ(row.required ? TRUE : FALSE, required);
        EXPECT_EQ(row.url ? TRUE : FALSE, url);
        EXPECT_EQ(row.allowed, allowed.ToUtf8());
        CComBSTR value;
        EXPECT_EQ(S_FALSE, attribute->get_Value(&value)) << "definitions carry no value";
    }
}

TEST_F(TagDefinitionTest, SelfCloseTellsWhetherATagMayGoWithoutBody) {
    // A plain yes or no would not do here. TABLE gives 0, jsp:useBean, which can be written with
    // or without a body, gives 1, and BR, which has no body, gives 2.
    struct Case {
        const char* tag;
        LONG selfClose;
    } cases[] = {
        {"jsp:useBean", 1}, {"jsp:getProperty", 2}, {"jsp:setProperty", 2},
        {"jsp:param", 2},   {"jsp:params", 0},      {"jsp:fallback", 0},
        {"jsp:include", 1}, {"jsp:plugin", 1},      {"BR", 2},
        {"img", 2},         {"TABLE", 0},           {"%@", 2},
    };
    for (const auto& row : cases) {
        CComPtr<IQXTag> tag = Tag(row.tag);
        ASSERT_TRUE(tag) << row.tag;
        // Starts with a value that no row expects, so an output left unset cannot pass.
        LONG selfClose = 99;
        ASSERT_EQ(S_OK, tag->get_SelfClose(&selfClose));
        EXPECT_EQ(row.selfClose, selfClose) << row.tag;
    }
}

// The list hands out entries until S_FALSE, with a null entry then, and starts
// over after Reset; the service's list holds every attribute name once.
TEST_F(TagDefinitionTest, AttributeListEnumeratesToSFalseAndRestartsOnReset) {
    CComPtr<IQXAttributeList> list;
    ASSERT_EQ(S_OK, m_service->GetAttributeList(&list));
    LONG count = 0;
    ASSERT_EQ(S_OK, list->get_Count(&count));
    // Runs through the whole list from the start and returns the names in lower case, so that two
    // runs can be compared as sets.
    auto enumerate = [&] {
        std::set<std::string> names;
        EXPECT_EQ(S_OK, list->Reset());
        for (;;) {
            // Starts with a pointer that is not null, so the check at the end shows that Next
            // itself writes the null. It is never dereferenced.
            IQXAttribute* raw = reinterpret_cast<IQXAttribute*>(1);
            HRESULT hr = list->Next(&raw);
            if (hr == S_FALSE) {
                EXPECT_EQ(nullptr, raw);
                break;
            }
            EXPECT_EQ(S_OK, hr);
            CComPtr<IQXAttribute> entry;
            // Next hands over a reference with the entry; Attach takes it without adding another,
            // so it is released once at the end of the round.
            entry.Attach(raw);
            CComBSTR name;
            EXPECT_EQ(S_OK, entry->get_Name(&name));
            std::string lower = name.ToUtf8();
            // The cast to unsigned char is needed because tolower is undefined for negative values
            // other than EOF.
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // The names are in lower case by now, so WIDTH and width would count as the same name
            // listed twice.
            EXPECT_TRUE(names.insert(lower).second) << "listed twice: " << lower;
        }
        return names;
    };
    auto first = enumerate();
    // The count must match what was enumerated, so get_Count and Next have to agree on the
    // entries.
    EXPECT_EQ(static_cast<size_t>(count), first.size());
    for (const char* name : {"width", "href", "qxparams", "qxlinkargs", "scope", "beanname", "onclick"})
        EXPECT_TRUE(first.count(name)) << name;
    // At the end it stays at the end until Reset.
    CComPtr<IQXAttribute> after;
    EXPECT_EQ(S_FALSE, list->Next(&after));
    EXPECT_EQ(first, enumerate());
}

TEST_F(TagDefinitionTest, EditableAttributeListHoldsNamesAndValuesOfANewTag) {
    CComPtr<IQXAttributeList> list;
    // This list is created by itself and not taken from a tag or the service, which is what makes
    // it editable. Setting its tag does not fill it: the expected entries below are just the ones
    // added here.
    ASSERT_EQ(S_OK, list.CoCreateInstance(CLSID_QXAttributeList));
    ASSERT_EQ(S_OK, list->putref_Tag(Tag("%@")));
    // A null value means the attribute has no value at all, as in the bare word page of a
    // directive.
    ASSERT_EQ(S_OK, list->Add(CComBSTR("page"), nullptr));
    ASSERT_EQ(S_OK, list->Add(CComBSTR("language"), CComBSTR("java")));
    // SetValue finds the entry whatever its case and changes the value alone: the name keeps its
    // first spelling, language, while java becomes Java.
    ASSERT_EQ(S_OK, list->SetValue(CComBSTR("LANGUAGE"), CComBSTR("Java")));
    // No entry has this name yet, so SetValue adds one at the end.
    ASSERT_EQ(S_OK, list->SetValue(CComBSTR("import"), CComBSTR("java.util.*")));
    // Removing a name that is not there changes nothing and says so with S_FALSE, which is not a
    // failure.
    EXPECT_EQ(S_FALSE, list->Remove(CComBSTR("session")));

    std::vector<std::pair<std::string, std::string>> seen;
    list->Reset();
    CComPtr<IQXAttribute> entry;
    while (list->Next(&entry) == S_OK) {
        CComBSTR name, value;
        // The result is kept because S_FALSE is what separates an attribute without a value from
        // one whose value is empty.
        HRESULT hr = entry->get_Value(&value);
        entry->get_Name(&name);
        seen.emplace_back(name.ToUtf8(), hr == S_FALSE ? "<none>" : value.ToUtf8());
    }
    std::vector<std::pair<std::string, std::string>> expected{
        {"page", "<none>"}, {"language", "Java"}, {"import", "java.util.*"}};
    EXPECT_EQ(expected, seen);

    CComPtr<IQXTag> tag;
    ASSERT_EQ(S_OK, list->get_Tag(&tag));
    // The list returns the very definition it was given, so the pointers can be compared.
    EXPECT_EQ(Tag("%@").Get(), tag.Get());

    // A tag's own definitions cannot be changed through its list.
    CComPtr<IQXAttributeList> definitions;
    ASSERT_EQ(S_OK, Tag("A")->GetAttributeList(&definitions));
    EXPECT_EQ(E_ACCESSDENIED, definitions->Add(CComBSTR("x"), nullptr));
    // The tag A does define href, so the refusal comes from the list being read-only and not from
    // a missing name, which would give S_FALSE in an editable list.
    EXPECT_EQ(E_ACCESSDENIED, definitions->Remove(CComBSTR("href")));
}

} // namespace
