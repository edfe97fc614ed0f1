/*
 * Builds a three-level snapshot of servers, packages and components, then resolves slash-separated
 * paths against it. Initialize fills the items and must run before SelectPath can find anything. A
 * successful SelectPath stores the matched texts and makes a server object, plus a component
 * object when three levels matched. The getters derive their answers from that stored selection
 * and never search the tree.
 */
#include "host/components/CKovrinComponentTree.h"

#include "host/components/ComponentServers.h"

using tp::components::ComponentServersScope;

int CKovrinComponentTree::Initialize() {
    m_items.clear();
    m_selection.clear();
    // Pointers handed out earlier by the selection getters end here, as they do on a successful
    // SelectPath.
    m_server.reset();
    m_component.reset();
    const auto* servers = ComponentServersScope::Current();
    if (servers == nullptr)
        return 0;
    for (const auto& serverName : servers->Names()) {
        Item server{Item::Kind::Server, serverName, {}};
        auto* repository = servers->Find(serverName);
        for (const auto& packageName : repository->Packages()) {
            Item package{Item::Kind::Package, packageName, {}};
            // The item text drops the package and its slash: "num/NumberGuessBean" in "num" loses
            // four characters.
            for (const auto& fullName : repository->Components(packageName))
                package.children.push_back(
                    {Item::Kind::Component, fullName.substr(packageName.size() + 1), {}});
            server.children.push_back(std::move(package));
        }
        m_items.push_back(std::move(server));
    }
    return static_cast<int>(m_items.size());
}

BOOL CKovrinComponentTree::SelectPath(const CString& path) {
    std::vector<CString> texts;
    const std::vector<Item>* level = &m_items;
    const std::string& text = path.Str();
    std::size_t start = 0;
    // Package names hold no '/', component names neither: the first two
    // marks end the server and the package.
    while (start <= text.size()) {
        const bool last = texts.size() == 2;
        // The third part takes the whole rest. "local/num/NumberGuessBean" ends its parts at 5, 9
        // and the text's size; "local/" leaves an empty second part, which has to match a package.
        const std::size_t end = last ? text.size() : std::min(text.find('/', start), text.size());
        const CString part = text.substr(start, end - start);
        const auto found =
            std::find_if(level->begin(), level->end(), [&](const Item& item) { return item.text == part; });
        if (found == level->end())
            return FALSE;
        texts.push_back(part);
        level = &found->children;
        start = end + 1;
        if (end == text.size())
            break;
    }
    if (texts.empty())
        return FALSE;
    // Members change only after every part has matched, which keeps the old selection on failure.
    // GetSelectedComponentName below reads the new one.
    m_selection = std::move(texts);
    m_server = std::make_unique<CKovrinServer>(m_selection[0], 0, CString(), CString(), 0, nullptr);
    m_component.reset();
    if (m_selection.size() == 3)
        m_component = m_server->GetComponent(GetSelectedComponentName());
    return TRUE;
}

CString CKovrinComponentTree::GetSelectedPath() const {
    CString path;
    for (const auto& text : m_selection)
        path += path.IsEmpty() ? text : "/" + text;
    return path;
}

CString CKovrinComponentTree::GetSelectedServerName() const {
    return m_selection.empty() ? CString() : m_selection[0];
}

CString CKovrinComponentTree::GetSelectedComponentName() const {
    return m_selection.size() == 3 ? m_selection[1] + "/" + m_selection[2] : CString();
}

int CKovrinComponentTree::GetInterfacesArray(CStringArray& interfaces) const {
    interfaces.RemoveAll();
    if (m_component != nullptr)
        for (const auto& name : m_component->Description().interfaces)
            interfaces.Add(CString(name));
    return static_cast<int>(interfaces.GetSize());
}
