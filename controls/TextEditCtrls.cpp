/*
 * Edits that carry one attribute each, and two that bind to the element's inner text or the
 * document's title instead. The base class accepts whatever is typed; the COORDS and NAME edits
 * replace that check and answer with a message id, where kNoId means no complaint. Both look
 * beyond their own field: COORDS to the shape control of its page, NAME to the page's naming
 * rules. Without a sheet or document the inner text and title read as empty and saving does
 * nothing, while a failed COM call during a save becomes an OLE exception.
 */
#include "controls/TextEditCtrls.h"

#include "framework/HTMLTagPropertyPage.h"
#include "framework/IHTMLTagPropertySheet.h"
#include "framework/ResourceStrings.h"
#include "platform/com/Bstr.h"
#include "platform/com/CComPtr.h"
#include "platform/mfc/Exceptions.h"
#include "platform/mshtml/IHTMLDocument2.h"
#include "platform/mshtml/IHTMLElement.h"
#include "platform/mshtml/IHTMLFormElements.h"
#include "platform/text/Ascii.h"
#include "res/resource.h"

#include <algorithm>
#include <cctype>
#include <string>

IMPLEMENT_DYNAMIC(CAttributeEditCtrl, CEdit)

using tp::framework::kNoId;

namespace {
// Success codes such as S_FALSE pass, so a caller that needs a returned object still has to test
// the pointer.
void ThrowIfFailed(HRESULT hr) {
    if (FAILED(hr))
        AfxThrowOleException(hr);
}
} // namespace

CAttributeEditCtrl::CAttributeEditCtrl(UINT nAttributeID) : CAttributeCtrl(nAttributeID) {}

BOOL CAttributeEditCtrl::IsValueValid(UINT* pMsgId) {
    // The id is reset even when the value is accepted, so a caller reusing its variable does not
    // see an earlier message.
    if (pMsgId)
        *pMsgId = kNoId;
    return TRUE;
}

CIDEditCtrl::CIDEditCtrl() : CAttributeEditCtrl(IDS_ATTR_ID) {}

CAltEditCtrl::CAltEditCtrl() : CAttributeEditCtrl(IDS_ATTR_ALT) {}

// ---- COORDS -------------------------------------------------------------------

CCoordsEditCtrl::CCoordsEditCtrl() : CAttributeEditCtrl(IDS_ATTR_COORDS) {}

BOOL CCoordsEditCtrl::IsValueValid(UINT* pMsgId) {
    if (pMsgId)
        *pMsgId = kNoId;
    CHTMLTagPropertyPage* page = GetPage();
    CAttributeCtrl* shapeControl = page ? page->FindControl(IDS_ATTR_SHAPE) : nullptr;
    // With no page or no shape control there is nothing to measure the coordinates against, so
    // they are accepted.
    if (!shapeControl)
        return TRUE;
    CString shape = shapeControl->GetControlValue();
    // An empty shape stands for the default one. Passed on as it is, it would match no known shape
    // and the coordinates would go unchecked.
    if (shape.IsEmpty())
        shape = shapeControl->GetDefaultValue();
    CString coordinates = GetControlValue();
    // Trimming comes first so that the test for a comma at either end also catches " ,1,2".
    coordinates.Trim();
    UINT message = CheckCoordinates(shape, coordinates);
    if (pMsgId)
        *pMsgId = message;
    return message == kNoId;
}

// Picks the rule for the shape, then counts the pieces between commas. For a rectangle
// "10,20,30,40" has three commas, hence four pieces, and fits; "10,20,30" gives three and returns
// the rectangle's message.
UINT CCoordsEditCtrl::CheckCoordinates(const char* shape, const char* coordinates) {
    const CString kind(shape);
    size_t wanted = 0;
    bool even = false;
    UINT countMessage = kNoId;
    if (kind == tp::framework::LoadStringOrThrow(IDS_VAL_RECTANGLE)) {
        wanted = 4;
        countMessage = IDS_COORDS_RECTANGLE;
    } else if (kind == tp::framework::LoadStringOrThrow(IDS_VAL_CIRCLE)) {
        wanted = 3;
        countMessage = IDS_COORDS_CIRCLE;
    } else if (kind == tp::framework::LoadStringOrThrow(IDS_VAL_POLYGON)) {
        even = true;
        countMessage = IDS_COORDS_POLYGON;
    } else {
        // An unknown shape returns before the text is looked at, so even letters pass here.
        return kNoId;
    }

    std::string text(coordinates ? coordinates : "");
    size_t count = 0;
    // Empty text keeps the count at 0: a polygon accepts that as even, a rectangle or circle
    // answers with its count message.
    if (!text.empty()) {
        if (text.front() == ',' || text.back() == ',')
            return IDS_COORDS_NOT_DIGITS;
        for (char c : text) {
            // The casts matter: isdigit and isspace are undefined for negative values, which a
            // plain char above 127 can be. Signs and decimal points are refused.
            if (c != ',' && !std::isdigit(static_cast<unsigned char>(c)) &&
                !std::isspace(static_cast<unsigned char>(c)))
                return IDS_COORDS_NOT_DIGITS;
        }
        // Two commas in a row make an empty piece, which counts.
        count = 1 + static_cast<size_t>(std::count(text.begin(), text.end(), ','));
    }
    bool fits = even ? count % 2 == 0 : count == wanted;
    return fits ? kNoId : countMessage;
}

// ---- NAME ---------------------------------------------------------------------

CNameEditCtrl::CNameEditCtrl() : CAttributeEditCtrl(IDS_ATTR_NAME) {}

// The attribute's own name is refused in any case, "name" as well as "NAME", before the page is
// asked.
BOOL CNameEditCtrl::IsValueValid(UINT* pMsgId) {
    CString value = GetControlValue();
    if (value.CompareNoCase(GetAttributeName()) == 0) {
        if (pMsgId)
            *pMsgId = IDS_NAME_USES_ATTRIBUTE_NAME;
        return FALSE;
    }
    CHTMLTagPropertyPage* page = GetPage();
    if (!page)
        return TRUE;
    // The page writes to a local id because pMsgId may be null.
    UINT id = kNoId;
    BOOL valid = page->IsValidControlName(value, &id);
    if (pMsgId)
        *pMsgId = id;
    return valid;
}

// An untouched field counts as modified only if the element is newly server-scriptable and its
// name is invalid; the message id is dropped, since only the verdict matters.
BOOL CNameEditCtrl::IsModified() {
    if (CAttributeCtrl::IsModified())
        return TRUE;
    // A newly server-scriptable element needs a valid name even when the field is untouched.
    CHTMLTagPropertyPage* page = GetPage();
    if (!page || !page->IsNewlyServerScriptable())
        return FALSE;
    UINT id = kNoId;
    return !IsValueValid(&id);
}

// Reached from both the window's own WM_KILLFOCUS and the EN_KILLFOCUS notification, so one loss
// of focus may report twice; each report passes the value current at that moment.
void CNameEditCtrl::ReportCurrentName() {
    if (IHTMLTagPropertySheet* sheet = GetSheet())
        sheet->SetCurrentControlName(GetControlValue());
}

LRESULT CNameEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class handles the message first, and its result is returned unchanged after the
    // report.
    LRESULT result = CAttributeEditCtrl::WindowProc(message, wParam, lParam);
    if (message == WM_KILLFOCUS)
        ReportCurrentName();
    return result;
}

BOOL CNameEditCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    BOOL handled = CAttributeEditCtrl::OnChildNotify(message, wParam, lParam, pResult);
    if (message == WM_COMMAND && HIWORD(wParam) == EN_KILLFOCUS)
        ReportCurrentName();
    return handled;
}

// ---- Value, QXTEXT ------------------------------------------------------------

CValueEditCtrl::CValueEditCtrl() : CAttributeEditCtrl(IDS_ATTR_VALUE) {}

CQXTextEditCtrl::CQXTextEditCtrl() : CAttributeEditCtrl(IDS_ATTR_QXTEXT) {}

// ---- Inner text ---------------------------------------------------------------

CInnerTextEditCtrl::CInnerTextEditCtrl() : CAttributeEditCtrl(kNoId) {}

// For example, "one  \r\n\t two" becomes "one two". Blanks within a line are kept, so "a  b" stays
// as it is.
CString CInnerTextEditCtrl::FlattenText(const char* text) {
    // Only ASCII blanks and tabs count as whitespace: a byte of a multi-byte
    // character never does.
    constexpr auto isBlank = tp::ascii::IsSpaceOrTab;
    std::string out;
    bool atLineStart = false;
    for (const char* p = text ? text : ""; *p; ++p) {
        char c = *p;
        if (c == '\r' || c == '\n') {
            // This also removes the blank added for the previous break, so CR LF or several empty
            // lines leave a single blank.
            while (!out.empty() && isBlank(out.back()))
                out.pop_back();
            out += ' ';
            atLineStart = true;
            continue;
        }
        if (atLineStart && isBlank(c))
            continue;
        atLineStart = false;
        out += c;
    }
    CString result(out);
    result.Trim();
    return result;
}

CString CInnerTextEditCtrl::GetTagValue() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return CString();
    return FlattenText(sheet->GetInnerText());
}

void CInnerTextEditCtrl::SaveToTag() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    if (!sheet)
        return;
    CString value = GetControlValue();
    CComPtr<IHTMLButtonElement> button;
    // The result code is not needed: a pointer still null afterwards means that the element is no
    // button.
    if (IHTMLElement* element = sheet->GetHTMLElement())
        element->QueryInterface(IHTMLButtonElement::iid, reinterpret_cast<void**>(&button));
    if (!button) {
        sheet->SetInnerText(value);
        return;
    }
    // A button's caption is its text range: setting the inner text would drop its markup.
    CComPtr<IHTMLTxtRange> range;
    ThrowIfFailed(button->createTextRange(&range));
    // A call can succeed and still hand back no range, which ThrowIfFailed would let through.
    if (!range)
        AfxThrowOleException(E_POINTER);
    ThrowIfFailed(range->put_text(CComBSTR(value.View())));
}

// ---- Title --------------------------------------------------------------------

CTitleEditCtrl::CTitleEditCtrl() : CAttributeEditCtrl(kNoId) {}

CString CTitleEditCtrl::GetTagValue() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    IHTMLDocument2* document = sheet ? sheet->GetHTMLDocument() : nullptr;
    if (!document)
        return CString();
    CComBSTR title;
    // A failed call and a null title both read as an empty title; only saving throws.
    if (FAILED(document->get_title(&title)) || !title)
        return CString();
    return CString(title);
}

void CTitleEditCtrl::SaveToTag() {
    IHTMLTagPropertySheet* sheet = GetSheet();
    IHTMLDocument2* document = sheet ? sheet->GetHTMLDocument() : nullptr;
    if (!document)
        return;
    ThrowIfFailed(document->put_title(CComBSTR(GetControlValue().View())));
}
