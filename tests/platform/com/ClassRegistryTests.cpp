/*
 * Checks how COM classes are registered, created through CoCreateInstance and started with OleRun.
 * A ClassRegistration ties a class id to a factory for as long as it is in scope, and the tests
 * create objects while it lives. CountingObject keeps a global count of live instances, which the
 * fixture resets before each test and expects to be zero afterwards, so a lost reference shows up
 * there.
 */
#include "platform/com/ClassRegistry.h"
#include "tests/platform/com/CountingObject.h"

#include <gtest/gtest.h>

using namespace testing_com;

namespace {

constexpr CLSID kWidgetClass = com::GuidLiteral("{9999D685-0000-11D6-80CB-00065B012DCF}");
constexpr CLSID kUnknownClass = com::GuidLiteral("{9999D6FF-0000-11D6-80CB-00065B012DCF}");

// Offers IRunnableObject, which CountingObject lacks, so asking for that interface tells which
// factory made an object. Instances are not part of g_alive.
class Runnable : public com::ComObject<IWidget, IRunnableObject> {
public:
    int Value() override { return m_running ? 1 : 0; }
    HRESULT Run() override {
        ++m_runs;
        m_running = true;
        return S_OK;
    }
    BOOL IsRunning() override { return m_running; }
    int m_runs = 0;

private:
    bool m_running = false;
};

class ClassRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { g_alive = 0; }
    void TearDown() override { EXPECT_EQ(g_alive, 0) << "an object leaked"; }
};

TEST_F(ClassRegistryTest, CreatesRegisteredClassesInMatchingContexts) {
    com::ClassRegistration registration(kWidgetClass, com::FactoryOf<CountingObject>());
    struct Case {
        CLSID clsid;
        DWORD context;
        IID iid;
        HRESULT expected;
    };
    // The registered class is found with context 7 and as an in-process server, but not as a local
    // server alone. A known class without the wanted interface gives E_NOINTERFACE, distinct from
    // the answer for an unknown class.
    const Case cases[] = {
        {kWidgetClass, 7, IUnknown::iid, S_OK},
        {kWidgetClass, CLSCTX_INPROC_SERVER, IWidget::iid, S_OK},
        {kWidgetClass, CLSCTX_LOCAL_SERVER, IUnknown::iid, REGDB_E_CLASSNOTREG},
        {kWidgetClass, 7, IRunnableObject::iid, E_NOINTERFACE},
        {kUnknownClass, 7, IUnknown::iid, REGDB_E_CLASSNOTREG},
    };
    for (const Case& c : cases) {
        // A new pointer for each row, so the null check below is not met by an earlier object.
        CComPtr<IUnknown> object;
        EXPECT_EQ(CoCreateInstance(c.clsid, nullptr, c.context, c.iid, reinterpret_cast<void**>(&object)),
                  c.expected)
            << com::GuidToString(c.clsid);
        EXPECT_EQ(object != nullptr, SUCCEEDED(c.expected));
    }
    EXPECT_EQ(CoCreateInstance(kWidgetClass, nullptr, 7, IUnknown::iid, nullptr), E_POINTER);
}

TEST_F(ClassRegistryTest, DefaultFactoriesRefuseAggregation) {
    com::ClassRegistration registration(kWidgetClass, com::FactoryOf<CountingObject>());
    CComPtr<IWidget> outer = com::MakeComObject<CountingObject>().As<IWidget>();
    CComPtr<IWidget> inner;
    // A non-null outer object is refused by factories from FactoryOf, and the target pointer stays
    // null.
    EXPECT_EQ(inner.CoCreateInstance(kWidgetClass, outer), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(inner, nullptr);
}

TEST_F(ClassRegistryTest, ScopedRegistrationRestoresThePreviousOne) {
    EXPECT_FALSE(com::IsClassRegistered(kWidgetClass));
    {
        com::ClassRegistration outer(kWidgetClass, com::FactoryOf<CountingObject>());
        {
            // The newer registration hides the older one for the same id until this block ends;
            // then CountingObject is created again. Once both are gone, the class is unknown.
            com::ClassRegistration inner(kWidgetClass, com::FactoryOf<Runnable>());
            CComPtr<IUnknown> object;
            ASSERT_EQ(object.CoCreateInstance(kWidgetClass), S_OK);
            EXPECT_TRUE(object.As<IRunnableObject>());
        }
        CComPtr<IUnknown> object;
        ASSERT_EQ(object.CoCreateInstance(kWidgetClass), S_OK);
        EXPECT_FALSE(object.As<IRunnableObject>());
    }
    EXPECT_FALSE(com::IsClassRegistered(kWidgetClass));
}

TEST_F(ClassRegistryTest, FailingFactoryCannotLeakItsObject) {
    // A sloppy factory that stores an object and still reports failure.
    com::ClassRegistration registration(kWidgetClass, [](IUnknown*, REFIID riid, void** ppv) -> HRESULT {
        // The temporary pointer dies at the end of the statement, so the reference stored in ppv
        // is the last one. CoCreateInstance has to release it when it sees the failure, or the
        // fixture finds an object alive.
        com::MakeComObject<CountingObject>()->QueryInterface(riid, ppv);
        return E_FAIL;
    });
    // A value other than null, so the check below proves that the output was cleared.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(kWidgetClass, nullptr, 7, IUnknown::iid, &object), E_FAIL);
    EXPECT_EQ(object, nullptr);
}

TEST_F(ClassRegistryTest, OleRunStartsRunnableObjectsAndAcceptsOthers) {
    CComPtr<Runnable> runnable = com::MakeComObject<Runnable>();
    EXPECT_EQ(OleRun(runnable.As<IUnknown>()), S_OK);
    EXPECT_EQ(runnable->m_runs, 1);
    EXPECT_TRUE(runnable->IsRunning());
    // OleRun keeps no reference: only the test's own pointer is left. An object without
    // IRunnableObject counts as running and gives S_OK, while null is an error.
    EXPECT_EQ(runnable->RefCount(), 1u);

    CComPtr<CountingObject> plain = com::MakeComObject<CountingObject>();
    EXPECT_EQ(OleRun(plain.As<IUnknown>()), S_OK);
    EXPECT_EQ(OleRun(nullptr), E_INVALIDARG);
}

} // namespace
