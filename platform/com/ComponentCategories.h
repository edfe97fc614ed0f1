#pragma once
// Component categories: which registered classes implement a category (the
// category of ActiveX controls, for instance), asked through the component
// category manager's ICatInformation. Hosts state the categories of the
// classes they register; the manager answers for classes that are registered
// in the class registry at the time of the question.

#include "platform/com/ClassRegistry.h"
#include "platform/com/Unknown.h"

#include <vector>

using CATID = GUID;
using REFCATID = const CATID&;

// Controls that can be placed on a page.
inline constexpr CATID CATID_Control = com::GuidLiteral("{40FC6ED4-2438-11CF-A3DB-080036F12502}");
inline constexpr CLSID CLSID_StdComponentCategoriesMgr =
    com::GuidLiteral("{0002E005-0000-0000-C000-000000000046}");

// An enumeration of GUIDs (class ids).
struct IEnumGUID : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{0002E000-0000-0000-C000-000000000046}");
    // Up to celt ids into rgelt; S_FALSE when fewer were left.
    virtual HRESULT Next(ULONG celt, GUID* rgelt, ULONG* pceltFetched) = 0;
    virtual HRESULT Skip(ULONG celt) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumGUID** ppenum) = 0;
};
using IEnumCLSID = IEnumGUID;

struct ICatInformation : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{0002E013-0000-0000-C000-000000000046}");
    // The classes that implement at least one of the cImplemented categories and
    // every one of the cRequired categories they require (none here), by class id order.
    virtual HRESULT EnumClassesOfCategories(ULONG cImplemented, const CATID rgcatidImpl[], ULONG cRequired,
                                            const CATID rgcatidReq[], IEnumCLSID** ppenumClsid) = 0;
};

namespace com {

// States that a class implements the categories (replacing what was stated);
// it also makes the component category manager a registered class.
void RegisterImplementedCategories(REFCLSID clsid, std::vector<CATID> categories);
void UnregisterImplementedCategories(REFCLSID clsid);

} // namespace com
