/*
 * Tests the run-time class information that the MFC-style macros attach to CObject classes: kind
 * tests up the inheritance chain, class names and creation by class. A small hierarchy of shapes
 * gives one class that can be created by its run-time class, one that cannot, and one that
 * declares nothing.
 */
#include "platform/mfc/Collections.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mfc/Object.h"

#include <gtest/gtest.h>

namespace {

// Carries type information but no factory, so CreateObject has nothing to make.
class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
class CCircle : public CShape {
    DECLARE_DYNCREATE(CCircle)
};
// Declares no run-time class of its own: kind tests still see its bases.
class CUndeclared : public CCircle {};

// The base named here is the link that IsKindOf follows, so it must agree with the real C++ base.
IMPLEMENT_DYNAMIC(CShape, CObject)
IMPLEMENT_DYNCREATE(CCircle, CShape)

TEST(ObjectTest, IsKindOfFollowsTheClassHierarchy) {
    const CCircle circle;
    const CShape shape;
    const CUndeclared undeclared;
    struct Case {
        const CObject* object;
        const CRuntimeClass* rtc;
        bool expected;
    };
    // CUndeclared inherits the run-time class of CCircle and so passes as one. An unrelated class
    // and a null pointer both answer false.
    const Case cases[] = {
        {&circle, RUNTIME_CLASS(CCircle), true},
        {&circle, RUNTIME_CLASS(CShape), true},
        {&circle, RUNTIME_CLASS(CObject), true},
        {&shape, RUNTIME_CLASS(CCircle), false},
        {&undeclared, RUNTIME_CLASS(CCircle), true},
        {&circle, RUNTIME_CLASS(CStringList), false},
        {&circle, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.object->IsKindOf(c.rtc), c.expected) << c.object->GetRuntimeClass()->m_lpszClassName;
}

TEST(ObjectTest, RuntimeClassNamesBasesAndCreation) {
    const CCircle circle;
    EXPECT_STREQ(circle.GetRuntimeClass()->m_lpszClassName, "CCircle");
    EXPECT_TRUE(RUNTIME_CLASS(CCircle)->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(RUNTIME_CLASS(CShape)->IsDerivedFrom(RUNTIME_CLASS(CCircle)));
    // The caller owns the new object, which goes away with the pointer.
    std::unique_ptr<CObject> made = RUNTIME_CLASS(CCircle)->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr) << "not DYNCREATE";
    // A sibling check: both exception classes descend from CException, but neither is the other.
    COleException e(E_FAIL);
    EXPECT_TRUE(e.IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_FALSE(e.IsKindOf(RUNTIME_CLASS(CResourceException)));
}

} // namespace
