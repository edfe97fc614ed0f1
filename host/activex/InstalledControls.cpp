/*
 * Fills the class registry and a name table once per process, then answers name lookups from that
 * table. Registration writes its keys through Unbraced, and ClassIdText brings a caller's id to
 * the same form, so the two meet whatever braces or letter case the caller used.
 */
#include "host/activex/InstalledControls.h"

#include "host/activex/ControlCatalogue.h"
#include "host/activex/SampleControl.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComponentCategories.h"

#include <map>
#include <mutex>
#include <string>

namespace tp::activex {

namespace {
// Upper-case class id without braces -> control name.
std::map<std::string, std::string>& Names() {
    static std::map<std::string, std::string> names;
    return names;
}

// Drops the first and last character, so the 38 characters of a braced id become the 36 used as a
// key.
std::string Unbraced(REFCLSID clsid) {
    std::string text = com::GuidToString(clsid);
    return text.substr(1, text.size() - 2);
}

// The catalogue's controls are known by name only: the editor has no code to run them.
HRESULT NotAvailable(IUnknown*, REFIID, void** ppv) {
    if (ppv)
        *ppv = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}
} // namespace

// Strips a matching pair of braces, then parses and prints the id again, which gives every
// spelling of one id the same text.
CString ClassIdText(const char* pszClassID) {
    std::string text(pszClassID ? pszClassID : "");
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, text.size() - 2);
    std::optional<GUID> guid = com::ParseGuid("{" + text + "}");
    return guid ? CString(Unbraced(*guid).c_str()) : CString();
}

void RegisterInstalledControls() {
    // The table is written only inside this one-time call, so lookups that first call this
    // function read it without a lock.
    static std::once_flag once;
    std::call_once(once, [] {
        for (const CatalogueEntry& entry : ControlCatalogue()) {
            std::optional<GUID> clsid = com::ParseGuid(std::string("{") + entry.classId + "}");
            // A catalogue row whose id does not parse is skipped and the others still register.
            if (!clsid)
                continue;
            com::RegisterClassFactory(*clsid, &NotAvailable);
            com::RegisterImplementedCategories(*clsid, {CATID_Control});
            Names()[Unbraced(*clsid)] = entry.name;
        }
        com::RegisterClassFactory(CLSID_TagpropsSampleControl, com::FactoryOf<CSampleControl>());
        com::RegisterClassFactory(CLSID_TagpropsSamplePropertyPage, com::FactoryOf<CSamplePropertyPage>());
        // Only the control gets the category. Its property page is a class too, but would
        // otherwise be listed as a control.
        com::RegisterImplementedCategories(CLSID_TagpropsSampleControl, {CATID_Control});
        Names()[Unbraced(CLSID_TagpropsSampleControl)] = kSampleControlName;
    });
}

} // namespace tp::activex

CString GetActiveXNameFromClassID(const char* pszClassID) {
    tp::activex::RegisterInstalledControls();
    CString id = tp::activex::ClassIdText(pszClassID);
    // Text that is no class id comes back as it was given, and null as an empty string.
    if (id.IsEmpty())
        return CString(pszClassID ? pszClassID : "");
    auto found = tp::activex::Names().find(static_cast<const char*>(id));
    return found == tp::activex::Names().end() ? id : CString(found->second.c_str());
}
