#pragma once

// Snapshots of the server page model's records, as the grids keep them per row:
// each copies the fields of one record when it is made, and is the baseline
// that tells whether the user changed the row. The bases are the data-object
// family every server-side record belongs to.

#include "platform/com/Forward.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Object.h"

// Any data object of the editor's library.
class CTessarineDataObject : public CObject {
    DECLARE_DYNAMIC(CTessarineDataObject)

public:
    ~CTessarineDataObject() override = default;
};

// A named object that script can address.
class CScriptObject : public CTessarineDataObject {
    DECLARE_DYNAMIC(CScriptObject)

public:
    CScriptObject() = default;
    explicit CScriptObject(const CString& name) : m_strName(name) {}

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(const CString& name) { m_strName = name; }

protected:
    CString m_strName;
};

// A script object that lives on the application server.
class CServerScriptObject : public CScriptObject {
    DECLARE_DYNAMIC(CServerScriptObject)

public:
    using CScriptObject::CScriptObject;
};

// A page parameter: name and default value.
class CQXParamData : public CServerScriptObject {
    DECLARE_DYNAMIC(CQXParamData)

public:
    CQXParamData() = default;
    // From an item of a parameter list; fields it cannot read stay empty.
    explicit CQXParamData(IDispatch* pItem);

    CString GetDefaultValue() const { return m_strDefaultValue; }
    bool operator!=(const CQXParamData& other) const;

    CString m_strDefaultValue;
};

// A page variable: name, initial value, life time, session name, client access
// and data type.
class CQXVariableData : public CServerScriptObject {
    DECLARE_DYNAMIC(CQXVariableData)

public:
    CQXVariableData() = default;
    explicit CQXVariableData(IDispatch* pItem);

    bool operator!=(const CQXVariableData& other) const;

    CString m_strInitialValue;
    CString m_strLifeTime;
    CString m_strSessionName;
    CString m_strClientAccess;
    CString m_strDataType;
};

// A link argument: name, bind value and bind type.
class CQXLinkData : public CServerScriptObject {
    DECLARE_DYNAMIC(CQXLinkData)

public:
    CQXLinkData() = default;
    explicit CQXLinkData(IDispatch* pItem);

    bool operator!=(const CQXLinkData& other) const;

    CString m_strBindValue;
    CString m_strBindType;
};

// A component variable: name, component (package '/' name), server,
// interface, life time, session name, and how the user ID and the password of
// the connection are bound (a bind type and a value each).
class CQXKovrinComponentData : public CServerScriptObject {
    DECLARE_DYNAMIC(CQXKovrinComponentData)

public:
    CQXKovrinComponentData() = default;
    explicit CQXKovrinComponentData(IDispatch* pItem);
    ~CQXKovrinComponentData() override = default;

    bool operator!=(const CQXKovrinComponentData& other) const;

    CString m_strComponent;
    CString m_strServer;
    CString m_strInterface;
    CString m_strLifeTime;
    CString m_strSessionName;
    CString m_strUserIDBindType;
    CString m_strUserIDValue;
    CString m_strPasswordBindType;
    CString m_strPasswordValue;
};
