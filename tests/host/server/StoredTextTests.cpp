// The stored texts of the server page model: whatever records go in come back
// the same and in the same order, through the attribute escaping of the design
// view too; a text the model cannot read is kept byte for byte.

#include "host/server/CQXLinkArgList.h"
#include "host/server/CQXServerPage.h"
#include "host/server/StoredText.h"
#include "host/tags/AttributeEscaping.h"

#include <gtest/gtest.h>
#include <random>

using tp::server::CQXLinkArgList;
using tp::server::CQXServerPage;

namespace {

using Fields = std::vector<std::u16string>;

// Returns a copy, so the text outlives the CComBSTR that received it. EXPECT is used because the
// ASSERT macros of GoogleTest need a function returning void.
std::u16string Text(IQXPageParams* params) {
    CComBSTR text;
    EXPECT_EQ(S_OK, params->GetText(&text));
    return std::u16string(com::BstrView(text));
}

std::u16string Text(IQXLinkArgList* list) {
    CComBSTR text;
    EXPECT_EQ(S_OK, list->GetText(&text));
    return std::u16string(com::BstrView(text));
}

// Takes the page's getter as a member pointer, so one helper serves the three kinds of list. The
// getter hands out a plain IDispatch, which is then queried for the wanted interface; the result
// is null if the list does not support it.
template <class List>
CComQIPtr<List> ListOf(HRESULT (CQXServerPage::*get)(IDispatch**), CQXServerPage* page) {
    CComPtr<IDispatch> list;
    EXPECT_EQ(S_OK, (page->*get)(&list));
    return CComQIPtr<List>(list);
}

// Queries the item for its record interface and calls one text getter on it. The plain pointer
// from Get is needed because the member pointer is applied with ->*, not with the smart pointer's
// own arrow.
template <class I> std::u16string Read(IDispatch* item, HRESULT (I::*getter)(BSTR*)) {
    CComQIPtr<I> record(item);
    CComBSTR text;
    EXPECT_EQ(S_OK, (record.Get()->*getter)(&text));
    return std::u16string(com::BstrView(text));
}

// Collects the items by index from 0 to count - 1, so the vector has the list's own order, which
// the round-trip tests compare.
template <class List> std::vector<CComPtr<IDispatch>> Items(List* list) {
    LONG count = 0;
    EXPECT_EQ(S_OK, list->get_Count(&count));
    std::vector<CComPtr<IDispatch>> items;
    for (LONG i = 0; i < count; ++i) {
        CComPtr<IDispatch> item;
        EXPECT_EQ(S_OK, list->Item(CComVariant(static_cast<int>(i)), &item));
        items.push_back(item);
    }
    return items;
}

// Fields drawn from characters that matter: separators, escapes, markup,
// quotes, line breaks, NUL, non-ASCII and lone surrogates, and empty fields.
std::u16string RandomField(std::mt19937& random) {
    // The letters of the version mark are included so that a field can look like the start of a
    // stored text. The semicolon after \xD800 also ends that escape, since a hexadecimal escape
    // runs on for as long as hexadecimal digits follow.
    static constexpr char16_t kAlphabet[] = u"aZ_09 |,\\%\"'&<>\n\r\t\x01\x7F\u00E9\u20AC\xD800;=QX1";
    std::uniform_int_distribution<int> length(0, 8);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kAlphabet) - 1); // includes the NUL
    std::u16string field;
    for (int n = length(random); n > 0; --n)
        field.push_back(kAlphabet[pick(random)]);
    return field;
}

// The records as plain strings, with the fields in the order the Add methods take them: two for a
// parameter, five or six for a variable, ten for a component. Fill writes this form into a page
// and ReadBack gets it out again.
struct PageRecords {
    std::vector<Fields> parameters, variables, components;
};

PageRecords RandomRecords(std::mt19937& random) {
    // Both ends are included, so a kind may have no records at all, and a page with none of the
    // three kinds can occur too.
    std::uniform_int_distribution<int> count(0, 4);
    PageRecords records;
    auto fields = [&](int n) {
        Fields f;
        for (int i = 0; i < n; ++i)
            f.push_back(RandomField(random));
        return f;
    };
    for (int n = count(random); n > 0; --n)
        records.parameters.push_back(fields(2));
    // The number of fields decides how Fill adds the variable: six go to AddTypedVariable, five to
    // AddVariable, which takes no data type.
    for (int n = count(random); n > 0; --n)
        records.variables.push_back(fields(random() % 2 ? 6 : 5));
    for (int n = count(random); n > 0; --n)
        records.components.push_back(fields(10));
    return records;
}

// Returns void so that ASSERT can be used. A failed ASSERT leaves this function but not the test
// that called it.
void Fill(CQXServerPage* page, const PageRecords& records) {
    // The view passes the length along with the characters, because a random field may have a NUL
    // in its middle.
    auto b = [](const std::u16string& s) { return CComBSTR(std::u16string_view(s)); };
    for (const Fields& f : records.parameters)
        ASSERT_EQ(S_OK, page->AddParameter(b(f[0]), b(f[1])));
    for (const Fields& f : records.variables) {
        if (f.size() == 6)
            ASSERT_EQ(S_OK, page->AddTypedVariable(b(f[0]), b(f[1]), b(f[2]), b(f[3]), b(f[4]), b(f[5])));
        else
            ASSERT_EQ(S_OK, page->AddVariable(b(f[0]), b(f[1]), b(f[2]), b(f[3]), b(f[4])));
    }
    for (const Fields& f : records.components)
        ASSERT_EQ(S_OK, page->AddComponent(b(f[0]), b(f[1]), b(f[2]), b(f[3]), b(f[4]), b(f[5]), b(f[6]),
                                           b(f[7]), b(f[8]), b(f[9])));
}

// The temporary list pointer is gone before the loop body runs. That is fine, because Items has
// already gathered the records and the range-for keeps the returned vector alive.
PageRecords ReadBack(CQXServerPage* page) {
    PageRecords records;
    for (auto& item : Items(ListOf<IQXParameterList>(&CQXServerPage::GetParameters, page).Get()))
        records.parameters.push_back(
            {Read(item.Get(), &IQXParameter::get_Name), Read(item.Get(), &IQXParameter::get_DefaultValue)});
    for (auto& item : Items(ListOf<IQXVariableList>(&CQXServerPage::GetVariables, page).Get())) {
        // A variable is read back with six fields however it was added, so the expected records
        // have to go through Typed before they are compared.
        Fields f = {Read(item.Get(), &IQXVariable::get_Name),
                    Read(item.Get(), &IQXVariable::get_InitialValue),
                    Read(item.Get(), &IQXVariable::get_LifeTime),
                    Read(item.Get(), &IQXVariable::get_SessionName),
                    Read(item.Get(), &IQXVariable::get_ClientAccess),
                    Read(item.Get(), &IQXVariable::get_DataType)};
        records.variables.push_back(f);
    }
    for (auto& item : Items(ListOf<IQXComponentList>(&CQXServerPage::GetComponents, page).Get())) {
        records.components.push_back(
            {Read(item.Get(), &IQXComponent::get_Name), Read(item.Get(), &IQXComponent::get_Component),
             Read(item.Get(), &IQXComponent::get_Server), Read(item.Get(), &IQXComponent::get_Interface),
             Read(item.Get(), &IQXComponent::get_LifeTime), Read(item.Get(), &IQXComponent::get_SessionName),
             Read(item.Get(), &IQXComponent::get_UserIDBindType),
             Read(item.Get(), &IQXComponent::get_UserIDValue),
             Read(item.Get(), &IQXComponent::get_PasswordBindType),
             Read(item.Get(), &IQXComponent::get_PasswordValue)});
    }
    return records;
}

// Variables added without a type read back with an empty one.
PageRecords Typed(PageRecords records) {
    // A five-field variable gains an empty sixth string; one with six fields stays as it is.
    for (Fields& f : records.variables)
        f.resize(6);
    return records;
}

// Vectors compare element by element, so a changed order within one kind counts as a difference.
// The order between kinds is not seen here, since they are kept in separate vectors.
bool operator==(const PageRecords& a, const PageRecords& b) {
    return a.parameters == b.parameters && a.variables == b.variables && a.components == b.components;
}

// Each round fills a page, takes its text, passes that through the attribute escaping, loads it
// into a second page and compares the records and the text.
TEST(StoredTextTest, RandomPageRecordsRoundTripThroughTextAndEscaping) {
    // A fixed seed repeats the same records in each run, so the round number in a failure message
    // is enough to find the case again.
    std::mt19937 random(20261218);
    for (int round = 0; round < 500; ++round) {
        PageRecords records = RandomRecords(random);
        CComPtr<CQXServerPage> page = com::MakeComObject<CQXServerPage>();
        Fill(page.Get(), records);
        std::u16string text = Text(page.Get());

        // This also covers the percent sign, which the loop below does not test: EscapeValue would
        // turn it into %25, so the stored text has to write it as a backslash escape.
        EXPECT_EQ(text, tp::tags::EscapeValue(text)) << "the design view's escaping leaves it alone";
        for (char16_t c : text)
            ASSERT_TRUE(c >= 0x20 && c != 0x7F && c != u'"' && c != u'\'' && c != u'&' && c != u'<')
                << "a character an attribute would have to write another way";

        CComPtr<CQXServerPage> loaded = com::MakeComObject<CQXServerPage>();
        // The view points into a temporary string that lives until the end of this declaration,
        // long enough for the CComBSTR to be built from it.
        CComBSTR stored{std::u16string_view(tp::tags::UnescapeValue(tp::tags::EscapeValue(text)))};
        ASSERT_EQ(S_OK, loaded->LoadFromText(stored));
        ASSERT_TRUE(Typed(records) == ReadBack(loaded.Get())) << "round " << round;
        // Writing the loaded page again must give the same text, so opening and saving a page
        // without an edit leaves its attribute unchanged.
        EXPECT_EQ(text, Text(loaded.Get()));
    }
}

TEST(StoredTextTest, RandomLinkArgumentsRoundTrip) {
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::vector<Fields> args;
        CComPtr<CQXLinkArgList> list = com::MakeComObject<CQXLinkArgList>();
        for (int n = random() % 5; n > 0; --n) {
            // The fields are kept as name, bind type, bind value, the order in which they are read
            // back below. Add therefore gets f[2] before f[1].
            Fields f = {RandomField(random), RandomField(random), RandomField(random)};
            args.push_back(f);
            // Add takes the bind value before the bind type.
            ASSERT_EQ(S_OK,
                      list->Add(CComBSTR(std::u16string_view(f[0])), CComBSTR(std::u16string_view(f[2])),
                                CComBSTR(std::u16string_view(f[1]))));
        }
        std::u16string text = Text(list.Get());
        EXPECT_EQ(text, tp::tags::EscapeValue(text));
        CComPtr<CQXLinkArgList> loaded = com::MakeComObject<CQXLinkArgList>();
        ASSERT_EQ(S_OK, loaded->LoadFromText(CComBSTR(std::u16string_view(text))));
        std::vector<Fields> read;
        for (auto& item : Items(loaded.Get()))
            read.push_back({Read(item.Get(), &IQXLinkArg::get_Name),
                            Read(item.Get(), &IQXLinkArg::get_BindType),
                            Read(item.Get(), &IQXLinkArg::get_BindValue)});
        ASSERT_EQ(args, read) << "round " << round;
    }
}

TEST(StoredTextTest, TextIsReadableAndEmptyForNoRecords) {
    CComPtr<CQXServerPage> page = com::MakeComObject<CQXServerPage>();
    // A page without records gives an empty text, not a bare version mark.
    EXPECT_EQ(u"", Text(page.Get())) << "nothing stored";
    page->AddParameter(CComBSTR("city"), CComBSTR("Paris, France"));
    page->AddTypedVariable(CComBSTR("count"), CComBSTR("0"), CComBSTR("page"), CComBSTR(""), CComBSTR("NONE"),
                           CComBSTR("int"));
    // The comma inside the value becomes \2C, its hexadecimal code, because a plain comma
    // separates fields; the space after it stays. The empty session name shows as two commas in a
    // row.
    EXPECT_EQ(u"QX1|P,city,Paris\\2C France|V,count,0,page,,NONE,int", Text(page.Get()));
}

// Texts this version cannot read: each is kept as it is and given back until
// the records are replaced.
TEST(StoredTextTest, UnreadableTextIsKeptUntilTheRecordsAreReplaced) {
    const char* texts[] = {
        "QX2|P,a,b",     // a later version
        "QX12|P,a,b",    // a version mark that only starts like ours
        "QX1|P,a",       // too few fields
        "QX1|P,a,b,c",   // too many
        "QX1|Z,a",       // an unknown kind
        "QX1|P,a\\4,b",  // a broken escape
        "QX1|P,a\\FF,b", // an escape of a character written as it is
        "QX1||P,a,b",    // an empty record
        "city=Paris",    // not ours at all
        "QX1|Pa,b",      // characters before the first field
    };
    for (const char* raw : texts) {
        SCOPED_TRACE(raw);
        CComPtr<CQXServerPage> page = com::MakeComObject<CQXServerPage>();
        // S_FALSE is still a success code, so a caller testing for failure alone would not notice;
        // HoldsUnreadableText tells the two outcomes apart.
        EXPECT_EQ(S_FALSE, page->LoadFromText(CComBSTR(raw)));
        EXPECT_TRUE(page->HoldsUnreadableText());
        EXPECT_EQ(std::u16string(com::BstrView(CComBSTR(raw))), Text(page.Get()));
        // None of the records show up, not even from a text whose first part looks right, such as
        // the one with too many fields.
        EXPECT_TRUE(ReadBack(page.Get()) == PageRecords{});

        auto params = ListOf<IQXParameterList>(&CQXServerPage::GetParameters, page.Get());
        // The list belongs to the page: clearing it and adding one parameter replaces the kept
        // text, and the page writes its own format again.
        ASSERT_EQ(S_OK, params->Clear());
        ASSERT_EQ(S_OK, page->AddParameter(CComBSTR("n"), CComBSTR("1")));
        EXPECT_EQ(u"QX1|P,n,1", Text(page.Get())) << "the user replaced the records";
    }
}

TEST(StoredTextTest, ListsReadInOrderAndRefuseBadIndexes) {
    CComPtr<CQXServerPage> page = com::MakeComObject<CQXServerPage>();
    // A variable stands between the two parameters, so the parameter list has to pick its records
    // by kind and still keep their order. The variable has five fields, the form without a data
    // type.
    ASSERT_EQ(S_OK, page->LoadFromText(CComBSTR("QX1|P,a,1|V,v,,page,,NONE|P,b,2")));
    auto params = ListOf<IQXParameterList>(&CQXServerPage::GetParameters, page.Get());
    auto items = Items(params.Get());
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(u"a", Read(items[0].Get(), &IQXParameter::get_Name));
    EXPECT_EQ(u"b", Read(items[1].Get(), &IQXParameter::get_Name));
    CComPtr<IDispatch> item;
    // With two records the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(E_INVALIDARG, params->Item(CComVariant(2), &item));
    EXPECT_EQ(E_INVALIDARG, params->Item(CComVariant(-1), &item));
    // An empty variant is refused too and not taken as index 0.
    EXPECT_EQ(E_INVALIDARG, params->Item(CComVariant(), &item));
    EXPECT_FALSE(item);
}

} // namespace
