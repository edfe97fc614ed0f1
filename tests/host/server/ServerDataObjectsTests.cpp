// The snapshots the grids keep per row: each copies its record's fields when
// made, and tells a changed row from an unchanged one.

#include "host/server/CQXLinkArgList.h"
#include "host/server/CQXServerPage.h"
#include "host/server/ServerDataObjects.h"

#include <gtest/gtest.h>

using tp::server::CQXLinkArgList;
using tp::server::CQXServerPage;

namespace {

CComPtr<IDispatch> FirstItem(IDispatch* listObject) {
    CComPtr<IDispatch> item;
    if (CComQIPtr<IQXParameterList> list(listObject); list)
        list->Item(CComVariant(0), &item);
    else if (CComQIPtr<IQXVariableList> list(listObject); list)
        list->Item(CComVariant(0), &item);
    else if (CComQIPtr<IQXLinkArgList> list(listObject); list)
        list->Item(CComVariant(0), &item);
    return item;
}

TEST(ServerDataObjectsTest, SnapshotsCopyTheirRecordsFields) {
    CComPtr<CQXServerPage> page = com::MakeComObject<CQXServerPage>();
    ASSERT_EQ(S_OK, page->LoadFromText(CComBSTR("QX1|P,city,Paris|V,n,1,session,shopN,Read Only,int")));
    CComPtr<IDispatch> parameters, variables;
    page->GetParameters(&parameters);
    page->GetVariables(&variables);

    CQXParamData param(FirstItem(parameters));
    EXPECT_STREQ("city", param.GetName());
    EXPECT_STREQ("Paris", param.GetDefaultValue());
    EXPECT_TRUE(param.IsKindOf(RUNTIME_CLASS(CServerScriptObject)));

    CQXVariableData variable(FirstItem(variables));
    EXPECT_STREQ("n", variable.GetName());
    EXPECT_STREQ("1", variable.m_strInitialValue);
    EXPECT_STREQ("session", variable.m_strLifeTime);
    EXPECT_STREQ("shopN", variable.m_strSessionName);
    EXPECT_STREQ("Read Only", variable.m_strClientAccess);
    EXPECT_STREQ("int", variable.m_strDataType);

    CComPtr<CQXLinkArgList> args = com::MakeComObject<CQXLinkArgList>();
    args->Add(CComBSTR("id"), CComBSTR("orderId"), CComBSTR("Page Parameter"));
    CQXLinkData link(FirstItem(args));
    EXPECT_STREQ("id", link.GetName());
    EXPECT_STREQ("orderId", link.m_strBindValue);
    EXPECT_STREQ("Page Parameter", link.m_strBindType);

    // The model changing afterwards does not change the snapshot.
    CComQIPtr<IQXParameterList>(parameters)->Clear();
    EXPECT_STREQ("Paris", param.GetDefaultValue());
}

TEST(ServerDataObjectsTest, InequalityComparesEveryField) {
    CQXVariableData a, b;
    EXPECT_FALSE(a != b);
    b.m_strDataType = "int";
    EXPECT_TRUE(a != b);
    CQXLinkData c, d;
    d.SetName("x");
    EXPECT_TRUE(c != d);
    CQXParamData e(nullptr), f;
    EXPECT_FALSE(e != f) << "a record that cannot be read gives empty fields";
}

} // namespace
