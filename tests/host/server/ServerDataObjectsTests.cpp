// The snapshots the grids keep per row: each copies its record's fields when
// made, and tells a changed row from an unchanged one.

#include "host/server/CQXLinkArgList.h"
#include "host/server/CQXServerPage.h"
#include "host/server/ServerDataObjects.h"

#include <gtest/gtest.h>

using tp::server::CQXLinkArgList;
using tp::server::CQXServerPage;

namespace {

// Asks the object for the four list interfaces in turn and takes item 0 from the first one it
// supports, so the tests need not name the interface. The result of Item is not checked: an empty
// list, or an object with none of the four interfaces, gives a null pointer.
CComPtr<IDispatch> FirstItem(IDispatch* listObject) {
    CComPtr<IDispatch> item;
    if (CComQIPtr<IQXParameterList> list(listObject); list)
        list->Item(CComVariant(0), &item);
    else if (CComQIPtr<IQXVariableList> list(listObject); list)
        list->Item(CComVariant(0), &item);
    else if (CComQIPtr<IQXComponentList> list(listObject); list)
        list->Item(CComVariant(0), &item);
    else if (CComQIPtr<IQXLinkArgList> list(listObject); list)
        list->Item(CComVariant(0), &item);
    return item;
}

TEST(ServerDataObjectsTest, SnapshotsCopyTheirRecordsFields) {
    CComPtr<CQXServerPage> page = com::MakeComObject<CQXServerPage>();
    // The V record holds name, initial value, lifetime, session name, client access and data type
    // in that order. The six values differ, so a snapshot that swapped two fields would fail
    // below.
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
    // Add takes the bind value before the bind type; the checks below would fail if the snapshot
    // mixed the two up.
    args->Add(CComBSTR("id"), CComBSTR("orderId"), CComBSTR("Page Parameter"));
    CQXLinkData link(FirstItem(args));
    EXPECT_STREQ("id", link.GetName());
    EXPECT_STREQ("orderId", link.m_strBindValue);
    EXPECT_STREQ("Page Parameter", link.m_strBindType);

    // The model changing afterwards does not change the snapshot.
    CComQIPtr<IQXParameterList>(parameters)->Clear();
    EXPECT_STREQ("Paris", param.GetDefaultValue());
}

TEST(ServerDataObjectsTest, AComponentSnapshotCopiesAllTenFields) {
    CComPtr<CQXServerPage> page = com::MakeComObject<CQXServerPage>();
    ASSERT_EQ(S_OK, page->LoadFromText(CComBSTR(
                        "QX1|C,acct,bank/Account,local,bank::Account,session,s1,Constant,teller,Page Variable,pwVar")));
    CComPtr<IDispatch> components;
    page->GetComponents(&components);
    CQXKovrinComponentData component(FirstItem(components));
    // The fields stand in the order of the stored C record, so index i means the same field in
    // both arrays and is printed when a comparison fails.
    const CString fields[] = {component.GetName(),         component.m_strComponent,        component.m_strServer,
                              component.m_strInterface,    component.m_strLifeTime,         component.m_strSessionName,
                              component.m_strUserIDBindType, component.m_strUserIDValue,
                              component.m_strPasswordBindType, component.m_strPasswordValue};
    const char* expected[] = {"acct", "bank/Account", "local",    "bank::Account", "session",
                              "s1",   "Constant",     "teller",   "Page Variable", "pwVar"};
    for (int i = 0; i < 10; ++i)
        EXPECT_STREQ(expected[i], fields[i]) << i;
    // A second snapshot of the same record is a separate object, so equality has to come from the
    // field values. Changing just the password value, the last of the ten, must then be enough to
    // make the two differ.
    CQXKovrinComponentData copy(FirstItem(components));
    EXPECT_FALSE(component != copy);
    copy.m_strPasswordValue = "other";
    EXPECT_TRUE(component != copy);
}

TEST(ServerDataObjectsTest, InequalityComparesEveryField) {
    CQXVariableData a, b;
    EXPECT_FALSE(a != b);
    // The data type is the last field of a variable record, so a comparison that stopped early
    // would miss this change.
    b.m_strDataType = "int";
    EXPECT_TRUE(a != b);
    CQXLinkData c, d;
    d.SetName("x");
    EXPECT_TRUE(c != d);
    // A null record must not be dereferenced: the snapshot ends up equal to a default one.
    CQXParamData e(nullptr), f;
    EXPECT_FALSE(e != f) << "a record that cannot be read gives empty fields";
}

} // namespace
