#pragma once

// The tree of components the sheet's servers offer: servers at the top, their
// packages below, each package's components below that. Items are addressed
// by their texts from the top joined by '/' ("local/num/NumberGuessBean"; a
// component item's text is its name within the package). Initialize lists
// the servers, packages and component names; a component's description is
// read only when the component is selected.

#include "host/components/CKovrinServer.h"
#include "platform/mfc/Collections.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class CKovrinComponentTree {
public:
    struct Item {
        enum class Kind { Server, Package, Component };
        Kind kind = Kind::Server;
        CString text;
        std::vector<Item> children;
    };

    // Lists every server of the sheet (ComponentServersScope) with its
    // packages and components; answers the number of servers.
    int Initialize();
    const std::vector<Item>& Items() const { return m_items; }

    // Selects the item at that path; FALSE (selection unchanged) when there is none.
    BOOL SelectPath(const CString& path);
    // The selected item's path, empty when nothing is selected.
    CString GetSelectedPath() const;

    // The server of the selected item, empty when nothing is selected.
    CString GetSelectedServerName() const;
    // The full name (package '/' name) of the selected component, empty when
    // the selection is not a component.
    CString GetSelectedComponentName() const;
    // The selected component's interfaces, in the server's order; the count.
    int GetInterfacesArray(CStringArray& interfaces) const;
    // The selected item's server, or null.
    CKovrinServer* GetSelectedServer() const { return m_server.get(); }
    // The selected component, or null when the selection is not a component
    // or the server cannot describe it.
    CKovrinComponent* GetSelectedComponent() const { return m_component.get(); }

private:
    std::vector<Item> m_items;
    std::vector<CString> m_selection; // texts from the top
    std::unique_ptr<CKovrinServer> m_server;
    std::unique_ptr<CKovrinComponent> m_component;
};
