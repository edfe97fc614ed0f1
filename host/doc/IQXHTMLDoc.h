#pragma once

// The page open in the editor, as the component sees it: its text, its modified
// flag, its server language and the server page object kept for it.

#include "platform/com/Forward.h"
#include "platform/com/Unknown.h"

struct IQXHTMLDoc : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{7DFF7BE2-C009-11D0-821C-00805F8A3DC6}");

    virtual HRESULT SetModified(BOOL bModified) = 0;
    virtual HRESULT GetModified(BOOL* pbModified) = 0;
    // The page text: with bCurrent TRUE the page tree as it is now, edits
    // included; with FALSE the text last read from or saved to the file.
    virtual HRESULT GetText(BSTR* pText, BOOL bCurrent) = 0;
    virtual HRESULT get_Path(BSTR* pPath) = 0; // the page file, as opened

    // "Java", "JavaScript", ...; empty when the page names none.
    virtual HRESULT get_ServerLanguage(BSTR* pLanguage) = 0;
    virtual HRESULT put_ServerLanguage(BSTR language) = 0;

    // The server page object: S_FALSE and null when the page has none.
    virtual HRESULT GetServerPageObject(IDispatch** ppObject) = 0;
    // Makes the page's page-parameters object its server page object too, so
    // that parameters entered before are kept; E_FAIL when one exists.
    virtual HRESULT CreateServerPageObject() = 0;
    // Empties the slot (the page parameters stay); S_FALSE when there was none.
    virtual HRESULT RemoveServerPageObject() = 0;
    // Puts an object in the slot (null empties it), as loading a page does.
    virtual HRESULT putref_ServerPageObject(IDispatch* pObject) = 0;

    // The page-parameters object (an IQXPageParams): every page has one,
    // loaded from the QXPARAMS of its BODY when it opens; S_FALSE and null only
    // after putref_PageParams(null).
    virtual HRESULT GetPageParams(IDispatch** ppParams) = 0;
    virtual HRESULT putref_PageParams(IDispatch* pParams) = 0;

    // The object a new parse tree of this page is given before parsing (the
    // host query for the tree); S_FALSE and null when there is none.
    virtual HRESULT GetTreeHostObject(IUnknown** ppObject) = 0;
    virtual HRESULT putref_TreeHostObject(IUnknown* pObject) = 0;
};
