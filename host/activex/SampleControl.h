#pragma once
// The editor's sample ActiveX control: a live, in-process control with two
// properties and a property page of its own. It keeps its properties in the
// property bag it was loaded from (on a page, the PARAM elements of its
// OBJECT), so a change made on its property page lands in the page.

#include "platform/com/ComObject.h"
#include "platform/mfc/OleControls.h"

#include <memory>
#include <string>

// The sample control's own interface, which its property page uses.
struct ITagpropsSampleControl : IDispatch {
    static constexpr IID iid = com::GuidLiteral("{54504932-5450-4000-8000-746167707270}");
    virtual std::string GetCaption() = 0;
    virtual bool GetAnimated() = 0;
    // Writes through to the property bag; the bag's failure is returned.
    virtual HRESULT SetCaption(const std::string& caption) = 0;
    virtual HRESULT SetAnimated(bool animated) = 0;
};

namespace tp::activex {

class CSampleControl final
    : public com::ComObject<ITagpropsSampleControl, ISpecifyPropertyPages, IPersistPropertyBag> {
public:
    // IDispatch: the control offers no automation of its own.
    HRESULT GetTypeInfoCount(UINT* pctinfo) override;
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, tagVARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    std::string GetCaption() override { return m_caption; }
    bool GetAnimated() override { return m_animated; }
    HRESULT SetCaption(const std::string& caption) override;
    HRESULT SetAnimated(bool animated) override;

    HRESULT GetPages(CAUUID* pPages) override;
    HRESULT Load(IPropertyBag* pPropBag, IUnknown* pErrorLog) override;

private:
    HRESULT WriteProperty(const char* name, const std::string& value);

    std::string m_caption;
    bool m_animated = false;
    CComPtr<IPropertyBag> m_bag;
};

// The control's property page: Caption and Animated.
class CSamplePropertyPage final : public com::ComObject<IPropertyPage> {
public:
    CSamplePropertyPage();
    ~CSamplePropertyPage() override;

    HRESULT SetObjects(ULONG cObjects, IUnknown** ppUnk) override;
    HRESULT GetPageInfo(PROPPAGEINFO* pPageInfo) override;
    HRESULT Activate(HWND hWndParent, const RECT* pRect, BOOL bModal) override;
    HRESULT Deactivate() override;
    HRESULT IsPageDirty() override;
    HRESULT Apply() override;

private:
    class CPageDialog;
    CComPtr<ITagpropsSampleControl> m_control;
    std::unique_ptr<CPageDialog> m_dialog;
};

} // namespace tp::activex
