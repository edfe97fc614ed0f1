/*
 * Copies records of the server page model out of their COM objects into plain data objects holding
 * UTF-8 strings. Each constructor asks the item for its record interface and reads the getters one
 * by one; the record is released when the constructor ends, so the data doesn't follow later
 * changes. Nothing reports a failure: a null item or one of another kind gives an object whose
 * fields were never filled. The inequality operators then compare two such copies field by field.
 */
#include "host/server/ServerDataObjects.h"

#include "host/server/IQXServerPage.h"
#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"

// Each line names the class and its direct base for MFC's run-time type information, so it has to
// agree with the class declaration.
IMPLEMENT_DYNAMIC(CTessarineDataObject, CObject)
IMPLEMENT_DYNAMIC(CScriptObject, CTessarineDataObject)
IMPLEMENT_DYNAMIC(CServerScriptObject, CScriptObject)
IMPLEMENT_DYNAMIC(CQXParamData, CServerScriptObject)
IMPLEMENT_DYNAMIC(CQXVariableData, CServerScriptObject)
IMPLEMENT_DYNAMIC(CQXLinkData, CServerScriptObject)
IMPLEMENT_DYNAMIC(CQXKovrinComponentData, CServerScriptObject)

namespace {

// Reads one getter of the record into field; a failing getter leaves it empty.
template <class I> void Read(I* record, HRESULT (I::*getter)(BSTR*), CString& field) {
    CComBSTR text;
    // Testing the record here lets the constructors call Read without checking whether the
    // interface was found.
    if (record && SUCCEEDED((record->*getter)(&text)))
        field = CString(com::BstrToUtf8(text.Get()));
}

template <class I> CComPtr<I> RecordOf(IDispatch* pItem) {
    CComPtr<I> record;
    // The result of the query is not checked: an item without this interface leaves the pointer
    // null, which Read accepts.
    if (pItem)
        pItem->QueryInterface(I::iid, reinterpret_cast<void**>(&record));
    return record;
}

} // namespace

CQXParamData::CQXParamData(IDispatch* pItem) {
    // Holds the reference for all the reads below; Read itself gets only a bare pointer.
    CComPtr<IQXParameter> record = RecordOf<IQXParameter>(pItem);
    Read(record.Get(), &IQXParameter::get_Name, m_strName);
    Read(record.Get(), &IQXParameter::get_DefaultValue, m_strDefaultValue);
}

CQXVariableData::CQXVariableData(IDispatch* pItem) {
    CComPtr<IQXVariable> record = RecordOf<IQXVariable>(pItem);
    Read(record.Get(), &IQXVariable::get_Name, m_strName);
    Read(record.Get(), &IQXVariable::get_InitialValue, m_strInitialValue);
    Read(record.Get(), &IQXVariable::get_LifeTime, m_strLifeTime);
    Read(record.Get(), &IQXVariable::get_SessionName, m_strSessionName);
    Read(record.Get(), &IQXVariable::get_ClientAccess, m_strClientAccess);
    // Empty for a variable added without a type, the same as when the getter fails.
    Read(record.Get(), &IQXVariable::get_DataType, m_strDataType);
}

CQXLinkData::CQXLinkData(IDispatch* pItem) {
    CComPtr<IQXLinkArg> record = RecordOf<IQXLinkArg>(pItem);
    Read(record.Get(), &IQXLinkArg::get_Name, m_strName);
    // Getters are picked by name, so value before type is fine here although the record stores
    // them the other way round.
    Read(record.Get(), &IQXLinkArg::get_BindValue, m_strBindValue);
    Read(record.Get(), &IQXLinkArg::get_BindType, m_strBindType);
}

CQXKovrinComponentData::CQXKovrinComponentData(IDispatch* pItem) {
    // Ten separate reads: if one getter fails, only its own field stays empty and the others are
    // still filled.
    CComPtr<IQXComponent> record = RecordOf<IQXComponent>(pItem);
    Read(record.Get(), &IQXComponent::get_Name, m_strName);
    Read(record.Get(), &IQXComponent::get_Component, m_strComponent);
    Read(record.Get(), &IQXComponent::get_Server, m_strServer);
    Read(record.Get(), &IQXComponent::get_Interface, m_strInterface);
    Read(record.Get(), &IQXComponent::get_LifeTime, m_strLifeTime);
    Read(record.Get(), &IQXComponent::get_SessionName, m_strSessionName);
    Read(record.Get(), &IQXComponent::get_UserIDBindType, m_strUserIDBindType);
    Read(record.Get(), &IQXComponent::get_UserIDValue, m_strUserIDValue);
    Read(record.Get(), &IQXComponent::get_PasswordBindType, m_strPasswordBindType);
    Read(record.Get(), &IQXComponent::get_PasswordValue, m_strPasswordValue);
}

bool CQXParamData::operator!=(const CQXParamData& other) const {
    // One differing field is enough. The same holds for the operators below, and a field added to
    // a class must be added to its operator too, or a change in that field alone goes unnoticed.
    return m_strName != other.m_strName || m_strDefaultValue != other.m_strDefaultValue;
}

bool CQXVariableData::operator!=(const CQXVariableData& other) const {
    // The type counts as well: two variables alike in all else differ if one has an empty type and
    // the other "int".
    return m_strName != other.m_strName || m_strInitialValue != other.m_strInitialValue ||
           m_strLifeTime != other.m_strLifeTime || m_strSessionName != other.m_strSessionName ||
           m_strClientAccess != other.m_strClientAccess || m_strDataType != other.m_strDataType;
}

bool CQXLinkData::operator!=(const CQXLinkData& other) const {
    // Both halves of the binding are compared, so the same value under another bind type is a
    // different argument.
    return m_strName != other.m_strName || m_strBindValue != other.m_strBindValue ||
           m_strBindType != other.m_strBindType;
}

bool CQXKovrinComponentData::operator!=(const CQXKovrinComponentData& other) const {
    // Covers all ten fields the constructor reads, including the bind types and values of user id
    // and password.
    return m_strName != other.m_strName || m_strComponent != other.m_strComponent ||
           m_strServer != other.m_strServer || m_strInterface != other.m_strInterface ||
           m_strLifeTime != other.m_strLifeTime || m_strSessionName != other.m_strSessionName ||
           m_strUserIDBindType != other.m_strUserIDBindType || m_strUserIDValue != other.m_strUserIDValue ||
           m_strPasswordBindType != other.m_strPasswordBindType ||
           m_strPasswordValue != other.m_strPasswordValue;
}
