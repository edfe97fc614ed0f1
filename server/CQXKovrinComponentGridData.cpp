/*
 * Holds one component variable being edited and, on request, learns its properties from the
 * server. LoadDescription connects with the variable's own server and login, finds the component
 * by package and full name, and derives properties from its getter and setter methods. The results
 * go into two maps under the same property name, one for access and one for type. GetPropertyType
 * therefore finds nothing until LoadDescription has succeeded.
 */
#include "server/CQXKovrinComponentGridData.h"

#include "host/components/CKovrinServer.h"
#include "server/ComponentPassword.h"

IMPLEMENT_DYNAMIC(CQXKovrinComponentGridData, CQXKovrinComponentData)

namespace {

// The component property that says the server's own type names are used.
constexpr const char* kComponentTypeProperty = "com.velmor.kovrin.component.type";

} // namespace

CQXKovrinComponentGridData::CQXKovrinComponentGridData(CComponentVarsGrid* pOwner) : m_pOwner(pOwner) {}

CQXKovrinComponentGridData::CQXKovrinComponentGridData(IDispatch* pItem, CComponentVarsGrid* pOwner)
    : CQXKovrinComponentData(pItem), m_pOwner(pOwner) {}

CQXKovrinComponentGridData::~CQXKovrinComponentGridData() = default;

// Names are matched exactly, case included, and an unlisted one is returned unchanged. The shift
// in integer names is intended: "int" becomes "short", "long" becomes "int" and "longlong" becomes
// "long".
CString CQXKovrinComponentGridData::MapComponentType(const CString& reported) {
    static constexpr struct {
        const char* reported;
        const char* stored;
    } kTypes[] = {
        {"char", "char"},      {"int", "short"},
        {"long", "int"},       {"longlong", "long"},
        {"long long", "long"}, {"real", "float"},
        {"double", "double"},  {"boolean", "boolean"},
        {"string", "String"},  {"BCD::Decimal", "BCD.Decimal"},
    };
    for (const auto& type : kTypes)
        if (reported == type.reported)
            return type.stored;
    return reported;
}

BOOL CQXKovrinComponentGridData::GetPropertyType(const CString& property, CString& type) const {
    return m_mapTypes.Lookup(property, type);
}

BOOL CQXKovrinComponentGridData::LoadDescription() {
    // Once a server has answered, the stored result stands, even when it is empty; the server is
    // not asked again through this object.
    if (m_bDescribed)
        return !m_mapProperties.IsEmpty();
    // The name must read "package/component"; without a slash, or with nothing before it, no
    // connection is tried.
    const int slash = m_strComponent.Find('/');
    if (slash <= 0)
        return FALSE;
    const CString package = m_strComponent.Left(slash);

    CKovrinServer server(m_strServer, 0, m_strUserIDValue, tp::server::ConnectionPassword(*this), 0, nullptr);
    CKovrinObjectList packages;
    if (server.GetPackageList(packages) == 0)
        return FALSE; // not reached: a later call asks again
    m_bDescribed = 1;

    for (const auto& packageObject : packages) {
        if (packageObject->GetName() != package)
            continue;
        CKovrinObjectList components;
        server.GetComponentList(*packageObject, components);
        for (const auto& componentObject : components) {
            auto* component = static_cast<CKovrinComponent*>(componentObject.get());
            if (component->GetFullName() != m_strComponent)
                continue;
            CString componentType;
            // A component that lacks the property, or has another value in it, keeps the type
            // names the server reports.
            const bool serverTypes =
                component->GetProperty(kComponentTypeProperty, componentType) && componentType == "qk";
            CKovrinObjectList methods;
            server.GetMethodList(*component, methods);
            for (const auto& getterObject : methods) {
                const auto* getter = static_cast<CKovrinMethod*>(getterObject.get());
                const CString getterName = getter->GetShortName(0);
                if (getter->GetParamCount() != 0 || getterName.Left(3) != "get")
                    continue;
                const CString property = getterName.Mid(3);
                int access = kReadOnly;
                // A setter counts only if it takes one parameter of the getter's return type. With
                // getCount() returning long, setCount(long) makes "Count" writable, while
                // setCount(string) leaves it read-only. The reported names are compared, before
                // any mapping.
                for (const auto& setterObject : methods) {
                    const auto* setter = static_cast<CKovrinMethod*>(setterObject.get());
                    if (setter->GetParamCount() == 1 && setter->GetShortName(0) == "set" + property &&
                        setter->GetParamType(0) == getter->GetReturnType())
                        access = kReadWrite;
                }
                // The name after "get" keeps its case. If two getters yield the same name, the
                // later one overwrites both entries.
                m_mapProperties.SetAt(property, access);
                m_mapTypes.SetAt(property, serverTypes ? MapComponentType(getter->GetReturnType())
                                                       : getter->GetReturnType());
            }
        }
    }
    return !m_mapProperties.IsEmpty();
}
