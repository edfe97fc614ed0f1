#pragma once

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "platform/mshtml/Forward.h"

// The browser engine's document class: an off-screen document, empty until loaded from a stream.
inline constexpr CLSID CLSID_HTMLDocument = com::GuidLiteral("{25336920-03F9-11CF-8FD0-00AA00686F13}");

// A design-view document.
struct IHTMLDocument2 : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{332C4425-26CB-11D0-B483-00C04FD90119}");

    // Every element in document order.
    virtual HRESULT get_all(IHTMLElementCollection** p) = 0;
    // The BODY element (the page's own, or one the document implies when the page has none).
    virtual HRESULT get_body(IHTMLElement** p) = 0;
    // The text of the TITLE element; writing creates one in HEAD when the page has none.
    virtual HRESULT get_title(BSTR* p) = 0;
    virtual HRESULT put_title(BSTR v) = 0;
    // The charset of the page's META content-type (or META charset) declaration.
    virtual HRESULT get_charset(BSTR* p) = 0;
    virtual HRESULT put_charset(BSTR v) = 0;
    virtual HRESULT get_selection(IHTMLSelectionObject** p) = 0;
    virtual HRESULT get_parentWindow(IHTMLWindow2** p) = 0;
    // The STYLE elements and linked local style sheets, in document order.
    virtual HRESULT get_styleSheets(IHTMLStyleSheetsCollection** p) = 0;
    // A new element that belongs to no place of the page until it is inserted.
    virtual HRESULT createElement(BSTR eTag, IHTMLElement** newElem) = 0;
    // "uninitialized" before a load, "loading" while one runs, "complete" after it; a change is told to the
    // document's property-change sinks as DISPID_READYSTATE.
    virtual HRESULT get_readyState(BSTR* p) = 0;
};

// The document's window: gives the option factory.
struct IHTMLWindow2 : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{332C4427-26CB-11D0-B483-00C04FD90119}");

    virtual HRESULT get_Option(IHTMLOptionElementFactory** p) = 0;
    virtual HRESULT get_document(IHTMLDocument2** p) = 0;
};

// The user's selection in the design view.
struct IHTMLSelectionObject : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F25A-98B5-11CF-BB82-00AA00BDCE0B}");

    // An IHTMLTxtRange over the selected text ("Text" and "None" selections).
    virtual HRESULT createRange(IDispatch** range) = 0;
    // "None", "Text" or "Control".
    virtual HRESULT get_type(BSTR* p) = 0;
    virtual HRESULT empty() = 0;
};

// A stretch of the document's rendered text, between two points.
struct IHTMLTxtRange : public IDispatch {
    static constexpr IID iid = com::GuidLiteral("{3050F220-98B5-11CF-BB82-00AA00BDCE0B}");

    // The rendered text of the stretch; blocks end with "\r\n". put_text replaces it with plain text.
    virtual HRESULT get_text(BSTR* p) = 0;
    virtual HRESULT put_text(BSTR v) = 0;
    virtual HRESULT get_htmlText(BSTR* p) = 0;
    // The innermost element that holds the whole range.
    virtual HRESULT parentElement(IHTMLElement** parent) = 0;
    virtual HRESULT duplicate(IHTMLTxtRange** Duplicate) = 0;
    // VARIANT_TRUE when Range lies wholly inside this range.
    virtual HRESULT inRange(IHTMLTxtRange* Range, VARIANT_BOOL* InRange) = 0;
    virtual HRESULT isEqual(IHTMLTxtRange* Range, VARIANT_BOOL* IsEqual) = 0;
    // Collapses to the start (VARIANT_TRUE) or the end.
    virtual HRESULT collapse(VARIANT_BOOL Start) = 0;
    // Units: "character" (counts rendered characters). *ActualCount is the distance moved.
    virtual HRESULT moveStart(BSTR Unit, LONG Count, LONG* ActualCount) = 0;
    virtual HRESULT moveEnd(BSTR Unit, LONG Count, LONG* ActualCount) = 0;
    // Spans exactly the text of element.
    virtual HRESULT moveToElementText(IHTMLElement* element) = 0;
    // how: "StartToStart", "StartToEnd", "EndToStart", "EndToEnd".
    virtual HRESULT setEndPoint(BSTR how, IHTMLTxtRange* SourceRange) = 0;
    virtual HRESULT compareEndPoints(BSTR how, IHTMLTxtRange* SourceRange, LONG* ret) = 0;
    // Makes this range the document's selection.
    virtual HRESULT select() = 0;
};

inline constexpr IID IID_IHTMLDocument2 = IHTMLDocument2::iid;
inline constexpr IID IID_IHTMLWindow2 = IHTMLWindow2::iid;
inline constexpr IID IID_IHTMLSelectionObject = IHTMLSelectionObject::iid;
inline constexpr IID IID_IHTMLTxtRange = IHTMLTxtRange::iid;
