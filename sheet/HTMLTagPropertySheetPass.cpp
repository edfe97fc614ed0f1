// OK and Apply as one pass of edits: the pages write in turn, and a pass that
// fails leaves the page as it was before it.

#include "framework/HTMLTagPropertyPage.h"
#include "host/doc/IQXEditPass.h"
#include "host/doc/IQXHTMLDoc.h"
#include "platform/mfc/Exceptions.h"
#include "sheet/HTMLTagPropertySheet.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view kNothingWritten = " Nothing of this OK or Apply was written.";

// The open pass of the current document, when it keeps one: rolled back
// unless kept.
class EditPass {
public:
    explicit EditPass(IQXHTMLDoc* doc) {
        if (doc && SUCCEEDED(doc->QueryInterface(IQXEditPass::iid, reinterpret_cast<void**>(&m_pass))) &&
            m_pass && FAILED(m_pass->BeginEditPass()))
            m_pass = nullptr;
    }
    EditPass(const EditPass&) = delete;
    EditPass& operator=(const EditPass&) = delete;
    ~EditPass() {
        if (m_pass)
            m_pass->RollbackEditPass();
    }
    bool WillRollBack() const { return m_pass != nullptr; }
    void Keep() {
        if (m_pass)
            m_pass->EndEditPass();
        m_pass = nullptr;
    }

private:
    CComPtr<IQXEditPass> m_pass;
};

} // namespace

BOOL CHTMLTagPropertySheet::ApplyAll(BOOL bOK) {
    CComPtr<IQXHTMLDoc> doc;
    if (FAILED(GetDocOfCurrentPage(&doc)))
        doc = nullptr;
    EditPass pass(doc);
    const CString innerText = m_strInnerText;
    m_bInPass = true;
    m_writtenInPass.clear();
    struct PassEnd {
        CHTMLTagPropertySheet& sheet;
        const CString& innerText;
        bool kept = false;
        ~PassEnd() {
            sheet.m_bInPass = false;
            if (!kept) {
                ++sheet.m_nFailedPasses;
                sheet.m_strInnerText = innerText;
                sheet.m_writtenInPass.clear();
            }
        }
    } end{*this, innerText};
    BOOL applied = FALSE;
    try {
        applied = CPropertySheetHelp::ApplyAll(bOK);
    } catch (const COleException& e) {
        // The pass is rolled back as the exception leaves; the message says so.
        const bool undone = pass.WillRollBack() && !e.ErrorText().ends_with(kNothingWritten);
        if (!undone)
            throw;
        throw COleException(e.m_sc, e.ErrorText() + std::string(kNothingWritten));
    }
    if (!applied)
        return FALSE;
    pass.Keep();
    end.kept = true;
    m_bInPass = false;
    std::vector<CHTMLTagPropertyPage*> written;
    written.swap(m_writtenInPass);
    for (CHTMLTagPropertyPage* page : written)
        page->FinishWrite(!bOK);
    return TRUE;
}

void CHTMLTagPropertySheet::PageWritten(CHTMLTagPropertyPage* pPage, BOOL bApply) {
    if (!m_bInPass) {
        pPage->FinishWrite(bApply);
        return;
    }
    m_writtenInPass.push_back(pPage);
}
