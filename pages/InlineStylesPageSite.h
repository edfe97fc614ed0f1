#pragma once
// The Inline Styles page as the style editor and the preview document see it: a property-change sink that
// passes notifications to the page, a client site, and the ambient properties, which ask for downloads
// only (no scripts, Java or controls run). The page outlives its edits and cuts the link when destroyed.

#include "platform/com/ConnectionPoints.h"

class CInlineStylesPropPage;

class CInlineStylesPageSite final : public com::ComObject<IPropertyNotifySink, IOleClientSite, IDispatch> {
public:
    // No scripts, no Java, no ActiveX controls run or downloaded; download only.
    static constexpr LONG kDownloadControl = 0xF80;

    explicit CInlineStylesPageSite(CInlineStylesPropPage* page) : m_page(page) {}
    void Disconnect() { m_page = nullptr; }

    HRESULT OnChanged(DISPID dispID) override;
    HRESULT OnRequestEdit(DISPID) override { return S_OK; }

    HRESULT SaveObject() override { return E_NOTIMPL; }
    HRESULT GetContainer(IUnknown**) override { return E_NOTIMPL; }
    HRESULT ShowObject() override { return E_NOTIMPL; }
    HRESULT OnShowWindow(BOOL) override { return E_NOTIMPL; }
    HRESULT RequestNewObjectLayout() override { return E_NOTIMPL; }

    HRESULT GetTypeInfoCount(UINT* pctinfo) override;
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return S_OK; }
    HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, tagVARIANT* result, EXCEPINFO*,
                   UINT*) override;

private:
    CInlineStylesPropPage* m_page;
};
