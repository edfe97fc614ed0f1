#pragma once
// Resources of a module: its string table and dialog templates, as compiled
// from a resource script by tools/rc, and the "current resource module" that
// LoadString and dialog creation read from.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mfc {

// One control of a dialog template, in dialog units.
struct DialogItemTemplate {
    int id = -1; // IDC_STATIC is -1
    // "EDIT", "BUTTON", "STATIC", "COMBOBOX", "SysListView32", "SysTabControl32", ...
    std::string windowClass;
    std::string text;        // caption or initial text, UTF-8
    std::uint32_t style = 0; // WS_* | control styles, as the script's statement implies them
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
};

// A DIALOGEX template with its DLGINIT data (initial combo-box items by control id).
struct DialogTemplate {
    int id = 0;
    std::string caption;
    std::string fontFace; // e.g. "MS Sans Serif"
    int fontPointSize = 8;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::vector<DialogItemTemplate> items;
    std::map<int, std::vector<std::string>> initialComboItems;
};

// The resources of one module. Modules are static tables; they are never freed.
class ResourceModule {
public:
    ResourceModule(std::string name, std::map<unsigned, std::string> strings,
                   std::map<int, DialogTemplate> dialogs)
        : m_name(std::move(name)), m_strings(std::move(strings)), m_dialogs(std::move(dialogs)) {}

    const std::string& Name() const { return m_name; }
    // nullptr when the module has no such entry.
    const std::string* FindString(unsigned id) const;
    const DialogTemplate* FindDialog(int id) const;
    const std::map<unsigned, std::string>& Strings() const { return m_strings; }
    const std::map<int, DialogTemplate>& Dialogs() const { return m_dialogs; }

private:
    std::string m_name;
    std::map<unsigned, std::string> m_strings;
    std::map<int, DialogTemplate> m_dialogs;
};

// The module that LoadString and dialog creation use. Never null once a module
// has been made current; nullptr before that.
const ResourceModule* AfxGetResourceModule();
void AfxSetResourceModule(const ResourceModule* module);

// Makes a module current for the lifetime of the guard and restores the
// previous one afterwards, also when an exception passes through.
class ResourceModuleScope {
public:
    explicit ResourceModuleScope(const ResourceModule& module);
    ~ResourceModuleScope();
    ResourceModuleScope(const ResourceModuleScope&) = delete;
    ResourceModuleScope& operator=(const ResourceModuleScope&) = delete;

private:
    const ResourceModule* m_previous;
};

// Looks an id up in the current module; raises CResourceException when there is
// no current module or no such string.
const std::string& AfxLoadStringOrThrow(unsigned id);
// Looks a dialog template up in the current module; raises CResourceException
// when it is missing.
const DialogTemplate& AfxLoadDialogOrThrow(int id);

} // namespace mfc

// The component's own resources, compiled from res/tagprops.rc (library tp_res).
namespace tagprops {
const mfc::ResourceModule& ResourceModule();
}
