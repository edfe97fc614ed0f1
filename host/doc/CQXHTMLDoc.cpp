#include "host/doc/CQXHTMLDoc.h"

#include "host/server/CQXServerPage.h"
#include "host/tags/CQXTagList.h"
#include "host/tags/CQXTagService.h"
#include "host/tree/CQXHtmlTreeExpert.h"
#include "platform/com/Bstr.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/Utf.h"
#include "platform/text/Ascii.h"

#include <algorithm>
#include <cctype>

namespace {

// Answered only by our own documents, so that the host can reach the tree
// behind an IQXHTMLDoc without a cast on trust.
constexpr IID kIID_CQXHTMLDoc = com::GuidLiteral("{5450D0C0-5450-4000-8000-746167707270}");

using tp::ascii::EqualsNoCase;

// The server language a page declares: the language of its first page
// directive ("java" reads as "Java"); a JSP page without one is in Java, as
// JSP defines; other pages declare none.
std::u16string DeclaredServerLanguage(const tp::tree::PageTree& tree, const std::filesystem::path& path) {
    // Only a JSP page has directives; the walk stops at the first that declares one.
    const bool jsp = tree.markup() == tp::tree::Markup::Jsp;
    for (tp::tree::NodeId id = jsp ? tree.nextInOrder(tree.root()) : tp::tree::kNoNode;
         id != tp::tree::kNoNode; id = tree.nextInOrder(id)) {
        if (tree.kind(id) != tp::tree::NodeKind::JspDirective || tree.attributeCount(id) == 0 ||
            !EqualsNoCase(tree.attribute(id, 0).name, "page"))
            continue;
        auto language = tree.attributeValue(id, "language");
        if (!language || language->empty())
            continue;
        std::string name(*language);
        name[0] = tp::ascii::ToUpper(name[0]);
        return com::Utf8ToUtf16(name);
    }
    std::string extension = path.extension().string();
    if (EqualsNoCase(extension, ".jsp") || EqualsNoCase(extension, ".jspf"))
        return u"Java";
    return {};
}

// JSP documents and XHTML pages are XML: every attribute is written with a value.
bool IsXmlSyntaxPage(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    for (const char* xml : {".jspx", ".tagx", ".xhtml", ".xht"})
        if (EqualsNoCase(extension, xml))
            return true;
    return false;
}

// The first BODY element of the page, or kNoNode. The walk stops there: on a
// large page BODY comes early, and collecting every match would cost a pass
// over the whole tree on every open.
tp::tree::NodeId FirstBody(const tp::tree::PageTree& tree) {
    for (tp::tree::NodeId id = tree.nextInOrder(tree.root()); id != tp::tree::kNoNode;
         id = tree.nextInOrder(id)) {
        if (tree.kind(id) == tp::tree::NodeKind::Element && EqualsNoCase(tree.tagName(id), "body"))
            return id;
    }
    return tp::tree::kNoNode;
}

CComPtr<IDispatch> NewServerPage() {
    tp::server::RegisterServerClasses();
    CComPtr<IUnknown> unknown;
    CComPtr<IDispatch> page;
    if (FAILED(CoCreateInstance(CLSID_QXServerPage, nullptr, CLSCTX_ALL, IUnknown::iid,
                                reinterpret_cast<void**>(&unknown))) ||
        FAILED(OleRun(unknown)))
        return page;
    unknown.QueryInterface(&page);
    return page;
}

template <class T> HRESULT CopyOut(const CComPtr<T>& object, T** ppOut) {
    if (!ppOut)
        return E_POINTER;
    object.CopyTo(ppOut);
    return object ? S_OK : S_FALSE;
}

} // namespace

CQXHTMLDoc::CQXHTMLDoc(tp::tree::SourceText text, std::filesystem::path path, tp::tree::Markup markup)
    : m_treeExpert(com::MakeComObject<CQXHtmlTreeExpert>()), m_path(std::move(path)) {
    // The tree keeps the text as read: until the first save it is the file's text too.
    m_treeExpert->Fill(std::move(text), &CQXTagService::Instance()->TagList(), markup);
    m_tree = m_treeExpert->Tree();
    m_tree->setXmlSyntax(IsXmlSyntaxPage(m_path));
    m_serverLanguage = DeclaredServerLanguage(*m_tree, m_path);
    LoadServerData();
}

// The page's parameters come from the QXPARAMS of its BODY, as written. A page
// is a server page when its BODY enables the server event model (the Body
// page's box writes QXSSEVTMODEL when it makes the page one, and removes it
// when it makes it an ordinary page again): its page-parameters object is then
// its server page object. Variables stored on an ordinary page stay stored.
void CQXHTMLDoc::LoadServerData() {
    m_pageParams = NewServerPage();
    CComQIPtr<IQXServerPage> model(m_pageParams);
    tp::tree::NodeId body = FirstBody(*m_tree);
    if (!model || body == tp::tree::kNoNode)
        return;
    auto stored = m_tree->attributeValue(body, "QXPARAMS");
    if (stored && !stored->empty()) {
        CComBSTR text{std::string_view(*stored)};
        m_storedServerDataUnreadable = model->LoadFromText(text) == S_FALSE;
    }
    m_storedServerText = ServerDataText();
    if (m_tree->hasAttribute(body, "QXSSEVTMODEL"))
        m_serverPageObject = m_pageParams;
}

CQXHTMLDoc::~CQXHTMLDoc() = default;

std::string CQXHTMLDoc::ServerDataText() const {
    CComQIPtr<IQXPageParams> params(m_pageParams);
    CComBSTR text;
    if (!params || FAILED(params->GetText(&text)))
        return {};
    return com::BstrToUtf8(text);
}

bool CQXHTMLDoc::StoreServerData() {
    std::string text = ServerDataText();
    tp::tree::NodeId body = FirstBody(*m_tree);
    if (text == m_storedServerText || body == tp::tree::kNoNode)
        return false;
    m_storedServerText = text;
    return text.empty() ? m_tree->removeAttribute(body, "QXPARAMS")
                        : m_tree->setAttribute(body, "QXPARAMS", text);
}

IQXHtmlTreeExpert* CQXHTMLDoc::TreeExpert() const {
    return m_treeExpert.Get();
}

void* CQXHTMLDoc::QueryExtraInterface(REFIID riid) {
    return riid == kIID_CQXHTMLDoc ? this : nullptr;
}

CQXHTMLDoc* CQXHTMLDoc::FromInterface(IQXHTMLDoc* pDoc) {
    if (!pDoc)
        return nullptr;
    void* found = nullptr;
    if (FAILED(pDoc->QueryInterface(kIID_CQXHTMLDoc, &found)) || !found)
        return nullptr;
    auto* doc = static_cast<CQXHTMLDoc*>(found);
    doc->Release(); // the caller's pointer keeps the document alive
    return doc;
}

HRESULT CQXHTMLDoc::SetModified(BOOL bModified) {
    m_modified = bModified != FALSE;
    if (m_modified)
        ++m_revision;
    return S_OK;
}

HRESULT CQXHTMLDoc::GetModified(BOOL* pbModified) {
    if (!pbModified)
        return E_POINTER;
    *pbModified = m_modified ? TRUE : FALSE;
    return S_OK;
}

HRESULT CQXHTMLDoc::GetText(BSTR* pText, BOOL bCurrent) {
    if (!pText)
        return E_POINTER;
    *pText = com::AllocBstr(bCurrent ? std::string_view(CurrentText()) : FileText());
    return S_OK;
}

HRESULT CQXHTMLDoc::get_Path(BSTR* pPath) {
    if (!pPath)
        return E_POINTER;
    *pPath = com::AllocBstr(std::string_view(m_path.string()));
    return S_OK;
}

HRESULT CQXHTMLDoc::get_ServerLanguage(BSTR* pLanguage) {
    if (!pLanguage)
        return E_POINTER;
    *pLanguage = com::AllocBstr(std::u16string_view(m_serverLanguage));
    return S_OK;
}

HRESULT CQXHTMLDoc::put_ServerLanguage(BSTR language) {
    m_serverLanguage = std::u16string(com::BstrView(language));
    return S_OK;
}

HRESULT CQXHTMLDoc::GetServerPageObject(IDispatch** ppObject) {
    return CopyOut(m_serverPageObject, ppObject);
}

HRESULT CQXHTMLDoc::CreateServerPageObject() {
    if (m_serverPageObject)
        return E_FAIL;
    CComQIPtr<IQXServerPage> model(m_pageParams);
    CComPtr<IDispatch> created = model ? m_pageParams : NewServerPage();
    if (!created)
        return E_FAIL;
    m_serverPageObject = created;
    if (!m_pageParams)
        m_pageParams = created;
    ++m_revision;
    return S_OK;
}

HRESULT CQXHTMLDoc::RemoveServerPageObject() {
    if (!m_serverPageObject)
        return S_FALSE;
    m_serverPageObject = nullptr;
    ++m_revision;
    return S_OK;
}

HRESULT CQXHTMLDoc::putref_ServerPageObject(IDispatch* pObject) {
    m_serverPageObject = pObject;
    ++m_revision;
    return S_OK;
}

HRESULT CQXHTMLDoc::GetPageParams(IDispatch** ppParams) {
    return CopyOut(m_pageParams, ppParams);
}

HRESULT CQXHTMLDoc::putref_PageParams(IDispatch* pParams) {
    m_pageParams = pParams;
    return S_OK;
}

HRESULT CQXHTMLDoc::GetTreeHostObject(IUnknown** ppObject) {
    return CopyOut(m_treeHostObject, ppObject);
}

HRESULT CQXHTMLDoc::putref_TreeHostObject(IUnknown* pObject) {
    m_treeHostObject = pObject;
    return S_OK;
}

HRESULT CQXHTMLDoc::BeginEditPass() {
    if (m_pass)
        return E_FAIL;
    m_pass =
        PassStart{m_tree->markEdits(), m_serverLanguage, m_serverPageObject, m_pageParams, {}, m_modified};
    // Both are usually one object: its text is kept once.
    for (IDispatch* object : {m_serverPageObject.Get(), m_pageParams.Get()}) {
        CComQIPtr<IQXPageParams> params(object);
        CComBSTR text;
        const bool kept = std::any_of(m_pass->modelTexts.begin(), m_pass->modelTexts.end(),
                                      [object](const auto& entry) { return entry.first.Get() == object; });
        if (params && !kept && SUCCEEDED(params->GetText(&text)))
            m_pass->modelTexts.emplace_back(CComPtr<IDispatch>(object), std::move(text));
    }
    return S_OK;
}

HRESULT CQXHTMLDoc::EndEditPass() {
    if (!m_pass)
        return S_FALSE;
    m_tree->endMark(m_pass->mark);
    m_pass.reset();
    return S_OK;
}

HRESULT CQXHTMLDoc::RollbackEditPass() {
    if (!m_pass)
        return S_FALSE;
    m_tree->rollbackTo(m_pass->mark);
    // The server page model was written in place (its lists cleared and filled again): its records
    // go back to what they were, or the next write would store what this pass left half done.
    for (auto& [object, text] : m_pass->modelTexts) {
        if (CComQIPtr<IQXServerPage> model(object.Get()); model)
            (void)model->LoadFromText(text);
    }
    m_serverLanguage = std::move(m_pass->serverLanguage);
    m_serverPageObject = m_pass->serverPageObject;
    m_pageParams = m_pass->pageParams;
    m_modified = m_pass->modified;
    m_pass.reset();
    // What was computed from the page during the pass is stale now.
    ++m_revision;
    return S_OK;
}

std::string_view CQXHTMLDoc::FileText() const {
    return m_savedText ? std::string_view(*m_savedText) : m_tree->sourceText();
}

void CQXHTMLDoc::NoteSaved(std::string savedText) {
    m_savedText = std::move(savedText);
    m_modified = false;
    ++m_revision;
}
