#pragma once
// The Inline Styles page: the element's style class, its inline style, or neither, with the CSS text of
// the choice shown read-only below it.

#include "controls/StyleClassComboCtrl.h"
#include "framework/HTMLTagPropertyPage.h"
#include "pages/InlineStylesPageSite.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/Edit.h"

#include <chrono>

class CInlineStylesPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CInlineStylesPropPage)

public:
    CInlineStylesPropPage();
    ~CInlineStylesPropPage() override;

    GUID GetPageHelpGUID() override;
    void RegisterControls() override;
    CString GetPageCaption() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    void OnStyleTypeChanged();
    void OnEdit();
    DECLARE_MESSAGE_MAP()

public:
    // A notification of the style editor (200 changed, 202 applied, 203 closed) or of the preview
    // document (its ready state).
    void OnChanged(DISPID dispID);
    // How long an edit in the source view waits for its preview document (tests shorten it).
    static void SetPreviewWaitLimit(std::chrono::milliseconds limit);

private:
    [[nodiscard]] CString PreviewText() const;
    // The source view's stand-in for the element: a copy in a private document of its own.
    [[nodiscard]] CComPtr<IHTMLElement> BuildPreviewElement();
    void ReleaseEditor();

    CButton m_btnEdit;
    CEdit m_editPreview;
    CStyleClassComboCtrl m_ctrlStyle;
    int m_nStyleType = CStyleClassComboCtrl::kNoneMode;

    CComPtr<CInlineStylesPageSite> m_site;
    CComPtr<IUnknown> m_styleEditor;
    CComPtr<IConnectionPoint> m_editorPoint;
    DWORD m_dwEditorCookie = 0;
    CComPtr<IHTMLDocument2> m_previewDocument;
    CComPtr<IConnectionPoint> m_previewPoint;
    DWORD m_dwPreviewCookie = 0;
    bool m_bPreviewReady = false;
    static std::chrono::milliseconds s_previewWaitLimit;
    CComPtr<IHTMLElement> m_previewElement;
};
