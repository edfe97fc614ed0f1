#pragma once

// Attribute lists: the known attributes of a tag definition (name, required,
// URL, allowed values), the service's list of every known attribute name, and
// the attributes given to a new tag (name and value). One list type serves all
// three; a list that cannot change answers E_ACCESSDENIED to the edits.

#include "platform/com/Forward.h"
#include "platform/com/Unknown.h"

struct IQXTag;

struct IQXAttribute : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{54504901-5450-4000-8000-746167707270}");

    virtual HRESULT get_Name(BSTR* pName) = 0;             // the name as defined or written
    virtual HRESULT get_Value(BSTR* pValue) = 0;           // S_FALSE and null when it has no value
    virtual HRESULT get_Required(BOOL* pRequired) = 0;     // the tag is incomplete without it
    virtual HRESULT get_IsURL(BOOL* pIsURL) = 0;           // its value is a URL
    virtual HRESULT get_AllowedValues(BSTR* pValues) = 0;  // comma-separated; empty: any value
    virtual HRESULT get_StoredEscaped(BOOL* pEscaped) = 0; // kept escaped in the design view
};

struct IQXAttributeList : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{54504902-5450-4000-8000-746167707270}");

    virtual HRESULT Reset() = 0;                          // back to the first entry
    virtual HRESULT Next(IQXAttribute** ppAttribute) = 0; // S_OK and the entry; S_FALSE and null at the end
    virtual HRESULT get_Count(LONG* pCount) = 0;
    virtual HRESULT Item(LONG index, IQXAttribute** ppAttribute) = 0; // E_INVALIDARG out of range
    virtual HRESULT Find(BSTR name,
                         IQXAttribute** ppAttribute) = 0; // ignoring case; S_FALSE and null if absent
    virtual HRESULT Add(BSTR name, BSTR value) = 0;       // appends; a null value: no value (a flag)
    virtual HRESULT SetValue(BSTR name, BSTR value) = 0;  // sets or appends, ignoring case
    virtual HRESULT Remove(BSTR name) = 0;                // S_FALSE when it was not there
    virtual HRESULT get_Tag(IQXTag** ppTag) = 0; // the tag definition it belongs to; S_FALSE and null if none
    virtual HRESULT putref_Tag(IQXTag* pTag) = 0;
};

// The class of a new, empty, editable attribute list.
inline constexpr CLSID CLSID_QXAttributeList = com::GuidLiteral("{9999D669-0000-11D6-80CB-00065B012DCF}");
