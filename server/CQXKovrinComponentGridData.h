#pragma once

// One component variable while the component grid or the Bind page edits it,
// with the component's description once a server has given it: the
// properties (a getter, and whether a matching setter makes it writable) and
// each property's type.

#include "host/server/ServerDataObjects.h"
#include "platform/mfc/Collections.h"

class CComponentVarsGrid;

class CQXKovrinComponentGridData : public CQXKovrinComponentData {
    DECLARE_DYNAMIC(CQXKovrinComponentGridData)

public:
    // Access values of the property map.
    static constexpr int kReadWrite = 1;
    static constexpr int kReadOnly = 2;

    explicit CQXKovrinComponentGridData(CComponentVarsGrid* pOwner);
    CQXKovrinComponentGridData(IDispatch* pItem, CComponentVarsGrid* pOwner);
    ~CQXKovrinComponentGridData() override;

    CString GetComponentName() const { return m_strComponent; }
    CComponentVarsGrid* GetOwnerGrid() const { return m_pOwner; }

    // Asks the server for the component's properties once a server has
    // answered; TRUE when the component has at least one property.
    BOOL LoadDescription();
    BOOL GetPropertyType(const CString& property, CString& type) const;
    BOOL IsPropertyReadOnly(const CString& property) const { return FALSE; }
    const mfc::StringKeyMap<int, int>& GetPropertyMap() const { return m_mapProperties; }

    // The type a "qk" component reports, as the page's data types name it.
    static CString MapComponentType(const CString& reported);

private:
    CComponentVarsGrid* m_pOwner;
    mfc::StringKeyMap<int, int> m_mapProperties;
    CMapStringToString m_mapTypes;
    int m_bDescribed = 0;
};
