#include "platform/mfc/ResourceModule.h"

#include "platform/mfc/Exceptions.h"

namespace mfc {

const std::string* ResourceModule::FindString(unsigned id) const {
    auto it = m_strings.find(id);
    return it == m_strings.end() ? nullptr : &it->second;
}

const DialogTemplate* ResourceModule::FindDialog(int id) const {
    auto it = m_dialogs.find(id);
    return it == m_dialogs.end() ? nullptr : &it->second;
}

namespace {
const ResourceModule* g_current = nullptr;
}

const ResourceModule* AfxGetResourceModule() {
    return g_current;
}
void AfxSetResourceModule(const ResourceModule* module) {
    g_current = module;
}

ResourceModuleScope::ResourceModuleScope(const ResourceModule& module) : m_previous(g_current) {
    g_current = &module;
}
ResourceModuleScope::~ResourceModuleScope() {
    g_current = m_previous;
}

} // namespace mfc

namespace mfc {

// A missing resource is a fault of the build or of the caller's id, never of
// the user: it raises the resource exception that ends the current action.
const std::string& AfxLoadStringOrThrow(unsigned id) {
    const ResourceModule* module = AfxGetResourceModule();
    const std::string* text = module ? module->FindString(id) : nullptr;
    if (!text)
        AfxThrowResourceException();
    return *text;
}

const DialogTemplate& AfxLoadDialogOrThrow(int id) {
    const ResourceModule* module = AfxGetResourceModule();
    const DialogTemplate* dialog = module ? module->FindDialog(id) : nullptr;
    if (!dialog)
        AfxThrowResourceException();
    return *dialog;
}

} // namespace mfc
