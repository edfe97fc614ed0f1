/*
 * Forwards property changes to the page until it disconnects, and answers one ambient property,
 * the download control flags.
 */
#include "pages/InlineStylesPageSite.h"

#include "pages/InlineStylesPropPage.h"
#include "platform/com/Variant.h"

HRESULT CInlineStylesPageSite::OnChanged(DISPID dispID) {
    if (m_page)
        m_page->OnChanged(dispID);
    return S_OK;
}

HRESULT CInlineStylesPageSite::GetTypeInfoCount(UINT* pctinfo) {
    if (pctinfo)
        *pctinfo = 0;
    return S_OK;
}

HRESULT CInlineStylesPageSite::Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, tagVARIANT* result,
                                      EXCEPINFO*, UINT*) {
    if (member != DISPID_AMBIENT_DLCONTROL)
        return DISP_E_MEMBERNOTFOUND;
    if (!result)
        return E_POINTER;
    // The result is treated as uninitialised output: VariantInit overwrites it without freeing
    // earlier contents.
    VariantInit(result);
    result->vt = VT_I4;
    result->lVal = kDownloadControl;
    return S_OK;
}
