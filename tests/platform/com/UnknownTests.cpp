/*
 * Checks the reference counting and interface lookup of COM objects, and how CComPtr and CComQIPtr
 * own them. CountingObject supplies the visible numbers: RefCount for one object and g_alive for
 * the objects that exist. The fixture zeroes g_alive before each test and expects zero afterwards,
 * when the test's local pointers have gone, so a reference left over fails even a test whose own
 * checks passed.
 */
#include "platform/com/Unknown.h"
#include "tests/platform/com/CountingObject.h"

#include <gtest/gtest.h>

using namespace testing_com;

namespace {

// An interface CountingObject does not answer to, used for the failing lookups.
struct IMissing : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{6A1B2C3D-00FF-4E5F-8A9B-0C1D2E3F4A5B}");
};

class RefCountTest : public ::testing::Test {
protected:
    void SetUp() override { g_alive = 0; }
    void TearDown() override { EXPECT_EQ(g_alive, 0) << "an object leaked"; }
};

// A callee that hands out a new reference through an out parameter, as COM getters do.
HRESULT GetWidget(IWidget** out) {
    // The new object has one reference, held by made. Detach hands it to the caller without
    // releasing it; otherwise the object would die when made goes out of scope.
    CComPtr<IWidget> made = com::MakeComObject<CountingObject>(3);
    *out = made.Detach();
    return S_OK;
}

TEST_F(RefCountTest, QueryInterfaceAnswersListedBaseAndUnknownInterfaces) {
    CComPtr<CountingObject> object = com::MakeComObject<CountingObject>();
    ASSERT_EQ(object->RefCount(), 1u);
    struct Case {
        IID iid;
        HRESULT expected;
    };
    const Case cases[] = {
        {IUnknown::iid, S_OK},  {IWidget::iid, S_OK},           {IGadget::iid, S_OK},
        {IDispatch::iid, S_OK}, {IMissing::iid, E_NOINTERFACE},
    };
    for (const Case& c : cases) {
        // Starts non-null so that a lookup which leaves the output untouched is noticed in both
        // outcomes.
        void* p = reinterpret_cast<void*>(1);
        EXPECT_EQ(object->QueryInterface(c.iid, &p), c.expected) << com::GuidToString(c.iid);
        if (SUCCEEDED(c.expected)) {
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(object->RefCount(), 2u);
            // Gives back the reference the successful query added, so the count is 1 again for the
            // next case.
            static_cast<IUnknown*>(p)->Release();
        } else {
            EXPECT_EQ(p, nullptr) << "a failed query must clear its output";
        }
        EXPECT_EQ(object->RefCount(), 1u);
    }
    EXPECT_EQ(object->QueryInterface(IWidget::iid, nullptr), E_POINTER);
}

TEST_F(RefCountTest, IdentityIsTheSameUnknownFromEveryInterface) {
    CComPtr<CountingObject> object = com::MakeComObject<CountingObject>();
    CComPtr<IWidget> widget = object.As<IWidget>();
    CComPtr<IGadget> gadget = object.As<IGadget>();
    ASSERT_TRUE(widget && gadget);
    EXPECT_TRUE(widget.IsEqualObject(gadget));
    // COM identity rests on IUnknown: pointers to two interfaces of one object may differ, but
    // asking each for IUnknown must give the same address.
    EXPECT_EQ(widget.As<IUnknown>().Get(), gadget.As<IUnknown>().Get());
    CComPtr<IWidget> other = com::MakeComObject<CountingObject>();
    EXPECT_FALSE(widget.IsEqualObject(other));
}

TEST_F(RefCountTest, SmartPointerCopiesMovesAndAssignmentsBalance) {
    CComPtr<CountingObject> object = com::MakeComObject<CountingObject>();
    {
        CComPtr<IWidget> a = object.As<IWidget>();
        CComPtr<IWidget> b = a;            // copy
        CComPtr<IWidget> c = std::move(b); // move: no new reference
        EXPECT_EQ(b, nullptr);
        // The three are object, a and c; b gave its reference to c.
        EXPECT_EQ(object->RefCount(), 3u);
        c = a; // assign the same object
        EXPECT_EQ(object->RefCount(), 3u);
        CComPtr<IWidget>& alias = c;
        // Releasing the old pointer before taking the new one could destroy the object when both
        // are the same.
        c = alias; // self-assignment keeps the reference
        EXPECT_EQ(object->RefCount(), 3u);
        a = nullptr;
        EXPECT_EQ(object->RefCount(), 2u);
        CComPtr<IUnknown> unknown = c; // converting copy
        EXPECT_EQ(object->RefCount(), 3u);
    }
    EXPECT_EQ(object->RefCount(), 1u);
    // The dot calls the smart pointer's own Release, which drops the last reference and also
    // empties the pointer.
    object.Release();
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(g_alive, 0);
    object.Release(); // releasing an empty pointer again does nothing
}

TEST_F(RefCountTest, RawPointerConstructionSharesAndAttachAdopts) {
    IWidget* raw = nullptr;
    ASSERT_EQ(GetWidget(&raw), S_OK); // we own one reference
    {
        CComPtr<IWidget> shared(raw); // shares: adds its own
        EXPECT_EQ(static_cast<CountingObject*>(raw)->RefCount(), 2u);
    }
    CComPtr<IWidget> owner;
    // No reference is added, so from here owner is responsible for the one raw held and raw must
    // not be released separately.
    owner.Attach(raw); // adopts ours
    EXPECT_EQ(static_cast<CountingObject*>(raw)->RefCount(), 1u);
    IWidget* back = owner.Detach();
    EXPECT_EQ(owner, nullptr);
    // Detach passed the reference back, so this manual release is the last one and destroys the
    // object.
    EXPECT_EQ(back->Release(), 0u);
}

TEST_F(RefCountTest, OutParameterReleasesWhatThePointerHeld) {
    CComPtr<IWidget> p;
    ASSERT_EQ(GetWidget(&p), S_OK);
    EXPECT_EQ(p->Value(), 3);
    // GetWidget overwrites its output without looking at it, so the old object has to be released
    // when the address is taken.
    ASSERT_EQ(GetWidget(&p), S_OK); // reusing the pointer must not leak the first object
    EXPECT_EQ(g_alive, 1);
    CComPtr<IWidget> copy;
    ASSERT_EQ(p.CopyTo(&copy), S_OK);
    EXPECT_EQ(static_cast<CountingObject*>(copy.Get())->RefCount(), 2u);
}

TEST_F(RefCountTest, QIPtrHoldsTheQueriedInterfaceOrNothing) {
    // The temporary pointer ends with this statement; the reference taken by As keeps the object
    // alive.
    CComPtr<IWidget> widget = com::MakeComObject<CountingObject>(5).As<IWidget>();
    CComQIPtr<IGadget> gadget(widget);
    ASSERT_TRUE(gadget);
    EXPECT_EQ(gadget->Size(), 10);
    CComQIPtr<IMissing> missing(widget);
    EXPECT_FALSE(missing);
    CComQIPtr<IGadget> none(static_cast<IUnknown*>(nullptr));
    EXPECT_FALSE(none);
    CComPtr<IMissing> viaMember;
    EXPECT_EQ(widget.QueryInterface(&viaMember), E_NOINTERFACE);
    // An empty pointer has no object to ask and answers E_POINTER, unlike an object that lacks the
    // interface.
    EXPECT_EQ(CComPtr<IWidget>().QueryInterface(&viaMember), E_POINTER);
}

} // namespace
