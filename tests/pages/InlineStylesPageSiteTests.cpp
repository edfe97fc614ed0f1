// The Inline Styles page's side toward the style editor and its document: the ambient property that lets
// the document load without scripts or controls, and notifications after the page is gone.

#include "pages/InlineStylesPageSite.h"
#include "platform/com/Variant.h"

#include <gtest/gtest.h>

namespace {

TEST(InlineStylesPageSite, AmbientDownloadControlAsksForDownloadsOnly) {
    CComPtr<CInlineStylesPageSite> site = com::MakeComObject<CInlineStylesPageSite>(nullptr);
    struct Case {
        DISPID member;
        bool withResult;
        HRESULT hr;
    };
    const Case cases[] = {
        {DISPID_AMBIENT_DLCONTROL, true, S_OK},
        {DISPID_AMBIENT_DLCONTROL, false, E_POINTER},
        {DISPID_READYSTATE, true, DISP_E_MEMBERNOTFOUND},
        {DISPID_VALUE, true, DISP_E_MEMBERNOTFOUND},
    };
    for (const Case& c : cases) {
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(site->Invoke(c.member, IID_IDispatch, 0, DISPATCH_PROPERTYGET, nullptr,
                               c.withResult ? &result : nullptr, nullptr, nullptr),
                  c.hr)
            << c.member;
        if (c.hr == S_OK) {
            EXPECT_EQ(result.vt, VT_I4);
            EXPECT_EQ(result.lVal, 0xF80);
        }
    }
    UINT count = 7;
    EXPECT_EQ(site->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
}

TEST(InlineStylesPageSite, ASiteWithoutItsPageIgnoresNotificationsAndIsNoClientSiteOfUse) {
    CComPtr<CInlineStylesPageSite> site = com::MakeComObject<CInlineStylesPageSite>(nullptr);
    for (DISPID id : {200, 202, 203, DISPID_READYSTATE})
        EXPECT_EQ(site->OnChanged(id), S_OK);
    EXPECT_EQ(site->OnRequestEdit(200), S_OK);
    EXPECT_EQ(site->SaveObject(), E_NOTIMPL);
    EXPECT_EQ(site->ShowObject(), E_NOTIMPL);
}

} // namespace
