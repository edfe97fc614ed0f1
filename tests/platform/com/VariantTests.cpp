/*
 * Checks VARIANT handling: construction, conversion, copying and the passing on of ownership,
 * through both CComVariant and the plain Variant functions. Objects and strings held by a variant
 * are counted, by g_alive and LiveBstrCount, and the fixture compares both after each test.
 * Conversions to text mostly go through AsText, which turns a failure into readable text so that
 * tables can compare results directly. ScriptFunction stands for an object that can be converted
 * because its default member yields a string.
 */
#include "platform/com/Variant.h"
#include "tests/platform/com/CountingObject.h"

#include <gtest/gtest.h>

using namespace testing_com;

namespace {

// A script object whose default member is its source text, as event handlers are.
class ScriptFunction : public com::ComObject<IDispatch> {
public:
    explicit ScriptFunction(const char* text) : m_text(text) { ++g_alive; }
    ~ScriptFunction() override { --g_alive; }
    HRESULT GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    // No name is resolved; the default member is reached by its fixed id, DISPID_VALUE.
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS*, tagVARIANT* result, EXCEPINFO*,
                   UINT*) override {
        // The flag is tested as a bit, so a call that combines property get with method call is
        // answered too.
        if (member != DISPID_VALUE || !(flags & DISPATCH_PROPERTYGET) || !result)
            return DISP_E_MEMBERNOTFOUND;
        result->vt = VT_BSTR;
        // The new string belongs to the caller, who frees it by clearing the result.
        result->bstrVal = com::AllocBstr(std::string_view(m_text));
        return S_OK;
    }

private:
    // Just the pointer is kept, so the text must outlive the object; the string literal used below
    // does.
    const char* m_text;
};

class VariantTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_alive = 0;
        // Strings that already exist before the test are taken as the baseline, so the test
        // answers for its own alone.
        m_live = com::LiveBstrCount();
    }
    void TearDown() override {
        EXPECT_EQ(g_alive, 0) << "an object leaked";
        EXPECT_EQ(com::LiveBstrCount(), m_live) << "a BSTR leaked";
    }

private:
    long m_live = 0;
};

// Converts into a separate variant, leaving v as it is. A failure comes back as the HRESULT in
// decimal between angle brackets, which no expected text in the table resembles.
std::string AsText(const VARIANT& v, USHORT flags = 0) {
    CComVariant out;
    const HRESULT hr = VariantChangeType(&out, &v, flags, VT_BSTR);
    if (FAILED(hr))
        return "<" + std::to_string(static_cast<unsigned>(hr)) + ">";
    return com::BstrToUtf8(out.bstrVal);
}

TEST_F(VariantTest, ConstructorsPickTheAutomationTypes) {
    EXPECT_EQ(CComVariant().vt, VT_EMPTY);
    EXPECT_EQ(CComVariant(true).vt, VT_BOOL);
    EXPECT_EQ(CComVariant(true).boolVal, VARIANT_TRUE);
    EXPECT_EQ(CComVariant(false).boolVal, VARIANT_FALSE);
    EXPECT_EQ(CComVariant(42).vt, VT_I4);
    EXPECT_EQ(CComVariant(42L).lVal, 42);
    EXPECT_EQ(CComVariant("text").vt, VT_BSTR);
    // Two UTF-8 bytes must become one UTF-16 unit. The temporary variant lives until the statement
    // ends, so the view into its string stays valid for the comparison.
    EXPECT_EQ(com::BstrView(CComVariant("\xC3\xA9").bstrVal), u"\u00E9");
    EXPECT_EQ(CComVariant(u"wide").vt, VT_BSTR);
}

TEST_F(VariantTest, ConversionToTextTable) {
    struct Case {
        const char* name;
        CComVariant value;
        USHORT flags;
        std::string expected;
    };
    // True converts to "-1" because VARIANT_TRUE is -1; VARIANT_ALPHABOOL asks for the word
    // instead. 4000000000 is beyond a signed 32-bit integer and would come out negative if it were
    // stored as one.
    const Case cases[] = {
        {"empty", CComVariant(), 0, ""},
        {"bstr", CComVariant("abc"), 0, "abc"},
        {"i4", CComVariant(-17), 0, "-17"},
        {"bool true", CComVariant(true), 0, "-1"},
        {"bool false", CComVariant(false), 0, "0"},
        {"bool alpha", CComVariant(true), VARIANT_ALPHABOOL, "True"},
        {"double", CComVariant(2.5), 0, "2.5"},
        {"unsigned", CComVariant(4000000000u), 0, "4000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AsText(c.value, c.flags), c.expected) << c.name;

    // VT_NULL differs from VT_EMPTY: empty converts to "", while null has no text and fails.
    VARIANT null;
    VariantInit(&null);
    null.vt = VT_NULL;
    EXPECT_EQ(AsText(null), "<" + std::to_string(static_cast<unsigned>(DISP_E_TYPEMISMATCH)) + ">");
}

TEST_F(VariantTest, DispatchConvertsThroughItsDefaultMember) {
    CComPtr<ScriptFunction> handler = com::MakeComObject<ScriptFunction>("function onclick() { go(); }");
    // The variant adds its own reference to the one handler holds, which makes two.
    CComVariant v(static_cast<IDispatch*>(handler));
    EXPECT_EQ(v.vt, VT_DISPATCH);
    EXPECT_EQ(handler->RefCount(), 2u);
    // The text arrives through ScriptFunction::Invoke, called for DISPID_VALUE.
    EXPECT_EQ(AsText(v), "function onclick() { go(); }");

    // An object without a default member has no text.
    CComPtr<CountingObject> plain = com::MakeComObject<CountingObject>();
    CComVariant p(static_cast<IDispatch*>(plain.As<IGadget>().Get()));
    // Starts with a string so that clearing the output before the conversion has succeeded would
    // show.
    CComVariant out("unchanged");
    EXPECT_EQ(VariantChangeType(&out, &p, 0, VT_BSTR), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(com::BstrToUtf8(out.bstrVal), "unchanged") << "a failed conversion leaves the output";
}

TEST_F(VariantTest, ConversionToIntegerAndBoolean) {
    struct Case {
        const char* name;
        CComVariant value;
        VARTYPE vt;
        HRESULT hr;
        LONG i4;
    };
    // Surrounding blanks are accepted, but trailing letters and empty text are not. "2.5" lies
    // halfway between 2 and 3 and goes to the even 2, and "3000000000" exceeds the limit of
    // 2147483647.
    const Case cases[] = {
        {"text", CComVariant(" 42 "), VT_I4, S_OK, 42},
        {"negative", CComVariant("-7"), VT_I4, S_OK, -7},
        {"rounds half to even", CComVariant("2.5"), VT_I4, S_OK, 2},
        {"not a number", CComVariant("12px"), VT_I4, DISP_E_TYPEMISMATCH, 0},
        {"empty text", CComVariant(""), VT_I4, DISP_E_TYPEMISMATCH, 0},
        {"overflow", CComVariant("3000000000"), VT_I4, DISP_E_OVERFLOW, 0},
        {"bool", CComVariant(true), VT_I4, S_OK, -1},
        {"empty", CComVariant(), VT_I4, S_OK, 0},
        {"number to bool", CComVariant(5), VT_BOOL, S_OK, VARIANT_TRUE},
        {"text to bool", CComVariant("False"), VT_BOOL, S_OK, VARIANT_FALSE},
    };
    for (const Case& c : cases) {
        CComVariant out;
        EXPECT_EQ(VariantChangeType(&out, &c.value, 0, c.vt), c.hr) << c.name;
        if (FAILED(c.hr))
            continue;
        EXPECT_EQ(out.vt, c.vt) << c.name;
        // A boolean fills just 16 bits of the union, so reading lVal for it would take in bytes
        // that the conversion need not have set.
        EXPECT_EQ(c.vt == VT_BOOL ? out.boolVal : out.lVal, c.i4) << c.name;
    }
}

TEST_F(VariantTest, InPlaceChangeTypeFreesTheOldValue) {
    CComVariant v("123");
    // With no source given, the variant converts its own value. The old string must be freed on
    // the way, which the count in TearDown confirms.
    ASSERT_EQ(v.ChangeType(VT_I4), S_OK);
    EXPECT_EQ(v.vt, VT_I4);
    EXPECT_EQ(v.lVal, 123);
    ASSERT_EQ(v.ChangeType(VT_BSTR), S_OK);
    EXPECT_EQ(com::BstrToUtf8(v.bstrVal), "123");
    VARIANT bad;
    VariantInit(&bad);
    bad.vt = 0x77;
    EXPECT_EQ(v.ChangeType(VT_I4, &bad), DISP_E_BADVARTYPE);
    // The failed conversion leaves v with the string it had.
    EXPECT_EQ(v.vt, VT_BSTR);
}

TEST_F(VariantTest, CopyAndClearBalanceReferences) {
    CComPtr<CountingObject> object = com::MakeComObject<CountingObject>();
    // Both variants keep a reference of their own once the temporary pointers are gone; with
    // object that makes the 3 expected below.
    const CComVariant holders[] = {
        CComVariant(static_cast<IUnknown*>(object.As<IWidget>().Get())),
        CComVariant(static_cast<IDispatch*>(object.As<IGadget>().Get())),
    };
    for (const CComVariant& holder : holders) {
        ASSERT_EQ(object->RefCount(), 3u);
        {
            CComVariant a = holder;
            EXPECT_EQ(object->RefCount(), 4u);
            CComVariant b = a;
            EXPECT_EQ(object->RefCount(), 5u);
            // A move hands over the reference and empties b, so the count stays at 5.
            CComVariant c = std::move(b);
            EXPECT_EQ(b.vt, VT_EMPTY);
            EXPECT_EQ(object->RefCount(), 5u);
            EXPECT_TRUE(a == c);
            // Assigning a string releases the reference c held: 5 becomes 4, namely object, the
            // two holders and a.
            c = CComVariant("replaces the reference");
            EXPECT_EQ(object->RefCount(), 4u);
            // Clearing the target first would destroy the very value about to be copied.
            ASSERT_EQ(VariantCopy(&a, &a), S_OK); // copying onto itself keeps the reference
            EXPECT_EQ(object->RefCount(), 4u);
            VARIANT raw;
            VariantInit(&raw);
            // The reference moves into raw without being counted again. A plain VARIANT has no
            // destructor, so it would leak if owner did not take it over below.
            ASSERT_EQ(a.Detach(&raw), S_OK);
            EXPECT_EQ(a.vt, VT_EMPTY);
            EXPECT_EQ(object->RefCount(), 4u);
            CComVariant owner;
            ASSERT_EQ(owner.Attach(&raw), S_OK);
            EXPECT_EQ(raw.vt, VT_EMPTY);
        }
        EXPECT_EQ(object->RefCount(), 3u);
    }
}

TEST_F(VariantTest, CopiedStringsAreIndependent) {
    CComVariant text("abc");
    CComVariant copy;
    ASSERT_EQ(copy.Copy(&text), S_OK);
    // Each variant frees its own string, so sharing one BSTR would free it twice; equality
    // compares the text, not the address.
    EXPECT_NE(copy.bstrVal, text.bstrVal);
    EXPECT_TRUE(copy == text);
    EXPECT_FALSE(copy == CComVariant("abd"));
    // The types differ, and so do the stored values: 1 against VARIANT_TRUE, which is -1.
    EXPECT_FALSE(CComVariant(1) == CComVariant(true));
}

} // namespace
