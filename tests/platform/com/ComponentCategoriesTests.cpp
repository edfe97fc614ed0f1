// The component category manager: the classes of a category are the ones
// stated to implement it that are registered at the time of asking.

#include "platform/com/ComObject.h"
#include "platform/com/ComponentCategories.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr CLSID kFirst = com::GuidLiteral("{54504990-5450-4000-8000-746167707270}");
constexpr CLSID kSecond = com::GuidLiteral("{54504991-5450-4000-8000-746167707270}");
constexpr CLSID kGone = com::GuidLiteral("{54504992-5450-4000-8000-746167707270}");
constexpr CATID kOther = com::GuidLiteral("{54504993-5450-4000-8000-746167707270}");

HRESULT NoObject(IUnknown*, REFIID, void** ppv) {
    *ppv = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

std::vector<CLSID> ClassesOf(const CATID& category) {
    CComPtr<ICatInformation> manager;
    EXPECT_EQ(CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER,
                               ICatInformation::iid, reinterpret_cast<void**>(&manager)),
              S_OK);
    std::vector<CLSID> found;
    if (!manager)
        return found;
    CComPtr<IEnumCLSID> classes;
    EXPECT_EQ(manager->EnumClassesOfCategories(1, &category, 0, nullptr, &classes), S_OK);
    CLSID ids[2];
    ULONG fetched = 0;
    // Asking for two at a time: the last call answers S_FALSE with what was left.
    for (HRESULT hr = S_OK; hr == S_OK;) {
        hr = classes->Next(2, ids, &fetched);
        found.insert(found.end(), ids, ids + fetched);
    }
    return found;
}

TEST(ComponentCategories, RegisteredClassesOfTheCategory) {
    com::ClassRegistration first(kFirst, &NoObject);
    com::ClassRegistration second(kSecond, &NoObject);
    com::RegisterImplementedCategories(kFirst, {CATID_Control});
    com::RegisterImplementedCategories(kSecond, {kOther, CATID_Control});
    com::RegisterImplementedCategories(kGone, {CATID_Control}); // never registered as a class

    std::vector<CLSID> controls = ClassesOf(CATID_Control);
    EXPECT_NE(std::find(controls.begin(), controls.end(), kFirst), controls.end());
    EXPECT_NE(std::find(controls.begin(), controls.end(), kSecond), controls.end());
    EXPECT_EQ(std::find(controls.begin(), controls.end(), kGone), controls.end());
    EXPECT_EQ(ClassesOf(kOther), std::vector<CLSID>{kSecond});

    com::UnregisterImplementedCategories(kSecond);
    EXPECT_TRUE(ClassesOf(kOther).empty());
    com::UnregisterImplementedCategories(kFirst);
    com::UnregisterImplementedCategories(kGone);
}

} // namespace
