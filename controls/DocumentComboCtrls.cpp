/*
 * Fills combos from the current document and, for charset and server language, reads and writes
 * the document itself instead of a tag attribute. Each control reaches the document through the
 * property sheet or a host helper. Without a document, reading falls back to an empty or default
 * value and saving does nothing, but a refused write throws. The map name combo only supplies
 * entries and leaves loading and saving to its base class.
 */
#include "controls/DocumentComboCtrls.h"

#include "framework/HostAccess.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "host/doc/IQXHTMLDoc.h"
#include "host/tags/IQXTagList.h"
#include "host/tree/IQXHtmlItem.h"
#include "host/tree/IQXHtmlTreeExpert.h"
#include "platform/com/Bstr.h"
#include "platform/com/CComPtr.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mshtml/IHTMLDocument2.h"
#include "res/resource.h"

using tp::framework::kNoId;
using tp::framework::LoadStringOrThrow;

// ---- Charset ------------------------------------------------------------------

CCharsetComboCtrl::CCharsetComboCtrl() : CAttributeComboCtrl(kNoId, FALSE) {}

CString CCharsetComboCtrl::GetAttributeName() {
    return LoadStringOrThrow(IDS_ATTR_CHARSET);
}

void CCharsetComboCtrl::InitControl() {
    // Walks the ids by number, so the charset strings must stay contiguous in the resource header,
    // with BIG5 first and WINDOWS_1252 last.
    for (UINT id = IDS_CHARSET_BIG5; id <= IDS_CHARSET_WINDOWS_1252; ++id)
        AddStringID(id);
}

CString CCharsetComboCtrl::GetTagValue() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    IHTMLDocument2* document = sheet ? sheet->GetHTMLDocument() : nullptr;
    if (!document)
        return CString();
    CComBSTR text;
    if (FAILED(document->get_charset(&text)))
        return CString();
    CString charset(text.Get());
    if (charset.IsEmpty())
        return charset;
    // FindString matches the start of an entry without regard to case, so a bare charset name
    // finds an entry that has more text after it. The list must be filled before this runs; a
    // charset not in it is shown as the document gives it.
    int index = FindString(-1, charset);
    if (index == CB_ERR)
        return charset;
    CString item;
    GetLBText(index, item);
    return item;
}

void CCharsetComboCtrl::SaveToTag() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    IHTMLDocument2* document = sheet ? sheet->GetHTMLDocument() : nullptr;
    if (!document)
        return;
    CString value = GetControlValue();
    // Only the part before the first blank is the charset name: an entry "name description" is
    // written as "name". This undoes the lookup in GetTagValue.
    int blank = value.Find(' ');
    if (blank >= 0)
        value = value.Left(blank);
    HRESULT hr = document->put_charset(CComBSTR(value));
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

// ---- Server language ----------------------------------------------------------

CServerLanguageComboCtrl::CServerLanguageComboCtrl() : CAttributeComboCtrl(kNoId, FALSE) {}

CString CServerLanguageComboCtrl::GetAttributeName() {
    return LoadStringOrThrow(IDS_SERVER_LANGUAGE);
}

void CServerLanguageComboCtrl::InitControl() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    // The target decides the list, so the sheet must be reachable when the control is initialised.
    // Without one the general list is used.
    if (sheet && sheet->IsJSPTarget()) {
        AddStringID(IDS_VAL_JAVA);
        return;
    }
    for (UINT id : {IDS_VAL_TAMARIL, IDS_VAL_JAVASCRIPT, IDS_VAL_JSCRIPT, IDS_VAL_VBSCRIPT})
        AddStringID(id);
}

CString CServerLanguageComboCtrl::GetTagValue() {
    CString language;
    CComPtr<IQXHTMLDoc> doc;
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (sheet && SUCCEEDED(sheet->GetDocOfCurrentPage(&doc)) && doc) {
        CComBSTR text;
        if (SUCCEEDED(doc->get_ServerLanguage(&text)))
            language = CString(text.Get());
    }
    // One fallback covers a missing sheet, a missing document, a failed call and an empty answer.
    if (language.IsEmpty())
        language = LoadStringOrThrow(IDS_VAL_JAVASCRIPT);
    return language;
}

void CServerLanguageComboCtrl::SaveToTag() {
    CComPtr<IQXHTMLDoc> doc;
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet || FAILED(sheet->GetDocOfCurrentPage(&doc)) || !doc)
        return;
    // Reached only with a document; a failure here is thrown so that the caller learns the
    // language was not stored.
    HRESULT hr = doc->put_ServerLanguage(CComBSTR(GetControlValue()));
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

// ---- Map names ----------------------------------------------------------------

CMapNameComboCtrl::CMapNameComboCtrl() : CAttributeComboCtrl(IDS_ATTR_USEMAP, FALSE) {}

void CMapNameComboCtrl::InitControl() {
    CStringArray names;
    // On failure the list just stays empty, and a name can still be typed.
    if (FAILED(hostaccess::CurrentPageAttributeValues("MAP", "NAME", names)))
        return;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        CString entry;
        // USEMAP refers to a map by fragment, so a map named "nav" is offered as "#nav".
        entry.Format("#%s", static_cast<LPCTSTR>(names[i]));
        AddText(entry);
    }
}
