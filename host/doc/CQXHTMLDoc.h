#pragma once

// The document of one page open in the editor: it owns the page's tree and
// knows its file, its modified flag, its server language and the server-side
// objects kept for it. Its text is the tree saved to text.

#include "host/doc/IQXEditPass.h"
#include "host/doc/IQXHTMLDoc.h"
#include "host/tree/PageTree.h"
#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CQXHtmlTreeExpert;
struct IQXHtmlTreeExpert;

class CQXHTMLDoc final : public com::ComObject<IQXHTMLDoc, IQXEditPass> {
public:
    // Parses the text as the page's tree, with the tag-definition service's tag
    // list; the text is what was read from path, read as markup of that kind.
    // The server language starts as the page declares it.
    CQXHTMLDoc(tp::tree::SourceText text, std::filesystem::path path, tp::tree::Markup markup = tp::tree::Markup::Jsp);
    ~CQXHTMLDoc() override;

    HRESULT SetModified(BOOL bModified) override;
    HRESULT GetModified(BOOL* pbModified) override;
    HRESULT GetText(BSTR* pText, BOOL bCurrent) override;
    HRESULT get_Path(BSTR* pPath) override;
    HRESULT get_ServerLanguage(BSTR* pLanguage) override;
    HRESULT put_ServerLanguage(BSTR language) override;
    HRESULT GetServerPageObject(IDispatch** ppObject) override;
    HRESULT CreateServerPageObject() override;
    HRESULT RemoveServerPageObject() override;
    HRESULT putref_ServerPageObject(IDispatch* pObject) override;
    HRESULT GetPageParams(IDispatch** ppParams) override;
    HRESULT putref_PageParams(IDispatch* pParams) override;
    HRESULT GetTreeHostObject(IUnknown** ppObject) override;
    HRESULT putref_TreeHostObject(IUnknown* pObject) override;

    HRESULT BeginEditPass() override;
    HRESULT EndEditPass() override;
    HRESULT RollbackEditPass() override;

    // The page's own tree: edits to it, through its items or directly, are
    // edits of the page.
    IQXHtmlTreeExpert* TreeExpert() const;
    tp::tree::PageTree& Tree() const { return *m_tree; }
    const std::filesystem::path& Path() const { return m_path; }

    // The page text now: the tree saved to text.
    std::string CurrentText() const { return m_tree->save(); }
    // The text last read from or saved to the file.
    std::string_view FileText() const;
    // After a successful save of CurrentText(): the file now holds it.
    void NoteSaved(std::string savedText);

    // Counts the changes the document heard of (a mark as modified, a save,
    // a server page object put or removed).
    std::uint64_t Revision() const { return m_revision; }

    // Whether the BODY's QXPARAMS, when the page was opened, held a text the
    // server page model could not read (it is kept and written back as it was).
    bool StoredServerDataUnreadable() const { return m_storedServerDataUnreadable; }

    // Stores the page's server data in the QXPARAMS of its BODY when the model
    // changed since it was loaded or last stored (an empty text removes it), as
    // the editor does before it saves a page; true when the page changed.
    bool StoreServerData();

    // The document object behind an IQXHTMLDoc, when it is one of ours.
    static CQXHTMLDoc* FromInterface(IQXHTMLDoc* pDoc);

protected:
    void* QueryExtraInterface(REFIID riid) override;

private:
    void LoadServerData();
    std::string ServerDataText() const;

    CComPtr<CQXHtmlTreeExpert> m_treeExpert;
    tp::tree::PageTree* m_tree = nullptr; // owned by m_treeExpert
    std::filesystem::path m_path;
    std::optional<std::string> m_savedText; // the text saved last, once there is one
    std::u16string m_serverLanguage;
    CComPtr<IDispatch> m_serverPageObject;
    CComPtr<IDispatch> m_pageParams;
    CComPtr<IUnknown> m_treeHostObject;
    bool m_modified = false;
    bool m_storedServerDataUnreadable = false;
    std::string m_storedServerText; // the model's text as the page stores it
    std::uint64_t m_revision = 0;

    // What an open edit pass puts back when it is rolled back.
    struct PassStart {
        tp::tree::PageTree::EditMark mark;
        std::u16string serverLanguage;
        CComPtr<IDispatch> serverPageObject;
        CComPtr<IDispatch> pageParams;
        // The records the server page objects held (their stored text), put back on rollback:
        // a pass writes into them in place.
        std::vector<std::pair<CComPtr<IDispatch>, CComBSTR>> modelTexts;
        bool modified = false;
    };
    std::optional<PassStart> m_pass;
};
