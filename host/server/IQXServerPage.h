#pragma once

// The server page model as the component reaches it: a page's parameters,
// variables and component variables, and the arguments a link passes to
// another page. Every object is an IDispatch; strings cross as BSTRs, list
// indexes as a VT_I4 VARIANT counting from 0.

#include "platform/com/Forward.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

struct IQXParameterList;
struct IQXVariableList;
struct IQXComponentList;

struct IQXParameter : IDispatch {
    static constexpr IID iid = com::GuidLiteral("{54504920-5450-4000-8000-746167707270}");
    virtual HRESULT get_Name(BSTR* pName) = 0;
    virtual HRESULT get_DefaultValue(BSTR* pValue) = 0;
};

struct IQXVariable : IDispatch {
    static constexpr IID iid = com::GuidLiteral("{54504921-5450-4000-8000-746167707270}");
    virtual HRESULT get_Name(BSTR* pName) = 0;
    virtual HRESULT get_InitialValue(BSTR* pValue) = 0;
    virtual HRESULT get_LifeTime(BSTR* pValue) = 0;
    virtual HRESULT get_SessionName(BSTR* pValue) = 0;
    virtual HRESULT get_ClientAccess(BSTR* pValue) = 0;
    // "" for a variable added without a type (AddVariable).
    virtual HRESULT get_DataType(BSTR* pValue) = 0;
};

struct IQXComponent : IDispatch {
    static constexpr IID iid = com::GuidLiteral("{54504922-5450-4000-8000-746167707270}");
    virtual HRESULT get_Name(BSTR* pName) = 0;
    virtual HRESULT get_Component(BSTR* pValue) = 0;
    virtual HRESULT get_Server(BSTR* pValue) = 0;
    virtual HRESULT get_Interface(BSTR* pValue) = 0;
    virtual HRESULT get_LifeTime(BSTR* pValue) = 0;
    virtual HRESULT get_SessionName(BSTR* pValue) = 0;
    virtual HRESULT get_UserIDBindType(BSTR* pValue) = 0;
    virtual HRESULT get_UserIDValue(BSTR* pValue) = 0;
    virtual HRESULT get_PasswordBindType(BSTR* pValue) = 0;
    virtual HRESULT get_PasswordValue(BSTR* pValue) = 0;
};

// The three record lists: Item gives the record's IDispatch (E_INVALIDARG out
// of range or for an index that is no number).
struct IQXParameterList : IDispatch {
    static constexpr IID iid = com::GuidLiteral("{54504923-5450-4000-8000-746167707270}");
    virtual HRESULT get_Count(LONG* pCount) = 0;
    virtual HRESULT Clear() = 0;
    virtual HRESULT Item(VARIANT index, IDispatch** ppItem) = 0;
};

struct IQXVariableList : IDispatch {
    static constexpr IID iid = com::GuidLiteral("{54504924-5450-4000-8000-746167707270}");
    virtual HRESULT get_Count(LONG* pCount) = 0;
    virtual HRESULT Clear() = 0;
    virtual HRESULT Item(VARIANT index, IDispatch** ppItem) = 0;
};

struct IQXComponentList : IDispatch {
    static constexpr IID iid = com::GuidLiteral("{54504925-5450-4000-8000-746167707270}");
    virtual HRESULT get_Count(LONG* pCount) = 0;
    virtual HRESULT Clear() = 0;
    virtual HRESULT Item(VARIANT index, IDispatch** ppItem) = 0;
};

// The server page object of a page.
struct IQXServerPage : IDispatch {
    static constexpr IID iid = com::GuidLiteral("{54504926-5450-4000-8000-746167707270}");
    virtual HRESULT GetVariables(IDispatch** ppList) = 0;
    virtual HRESULT GetParameters(IDispatch** ppList) = 0;
    virtual HRESULT GetComponents(IDispatch** ppList) = 0;
    virtual HRESULT AddVariable(BSTR name, BSTR initialValue, BSTR lifeTime, BSTR sessionName,
                                BSTR clientAccess) = 0;
    virtual HRESULT AddComponent(BSTR name, BSTR component, BSTR server, BSTR interfaceName, BSTR lifeTime,
                                 BSTR sessionName, BSTR userIDBindType, BSTR userIDValue,
                                 BSTR passwordBindType, BSTR passwordValue) = 0;
    // Replaces every record with those of a stored text (GetText of
    // IQXPageParams). A text this model cannot read is kept as it is and given
    // back by GetText until a list is changed; the call then answers S_FALSE.
    virtual HRESULT LoadFromText(BSTR text) = 0;
    virtual HRESULT AddTypedVariable(BSTR name, BSTR initialValue, BSTR lifeTime, BSTR sessionName,
                                     BSTR clientAccess, BSTR dataType) = 0;
};

// The page-parameters object of a page (our server page objects answer it too).
struct IQXPageParams : IDispatch {
    static constexpr IID iid = com::GuidLiteral("{54504927-5450-4000-8000-746167707270}");
    virtual HRESULT GetParameters(IDispatch** ppList) = 0;
    virtual HRESULT AddParameter(BSTR name, BSTR defaultValue) = 0;
    // The stored text of every record (QXPARAMS); "" when there is none.
    virtual HRESULT GetText(BSTR* pText) = 0;
};

struct IQXLinkArg : IDispatch {
    static constexpr IID iid = com::GuidLiteral("{54504928-5450-4000-8000-746167707270}");
    virtual HRESULT get_Name(BSTR* pName) = 0;
    virtual HRESULT get_BindType(BSTR* pValue) = 0;
    virtual HRESULT get_BindValue(BSTR* pValue) = 0;
};

// The arguments one link or form passes to its target page (QXLINKARGS).
struct IQXLinkArgList : IDispatch {
    static constexpr IID iid = com::GuidLiteral("{54504929-5450-4000-8000-746167707270}");
    virtual HRESULT get_Count(LONG* pCount) = 0;
    virtual HRESULT Item(VARIANT index, IDispatch** ppItem) = 0;
    virtual HRESULT GetText(BSTR* pText) = 0;
    // As IQXServerPage::LoadFromText: an unreadable text is kept (S_FALSE).
    virtual HRESULT LoadFromText(BSTR text) = 0;
    virtual HRESULT Add(BSTR name, BSTR bindValue, BSTR bindType) = 0;
    virtual HRESULT Clear() = 0;
};

// The classes of empty objects.
inline constexpr CLSID CLSID_QXServerPage = com::GuidLiteral("{9999D66D-0000-11D6-80CB-00065B012DCF}");
inline constexpr CLSID CLSID_QXLinkArgList = com::GuidLiteral("{9999D671-0000-11D6-80CB-00065B012DCF}");

namespace tp::server {
// Registers the server page and link-argument list classes (idempotent).
void RegisterServerClasses();
} // namespace tp::server
