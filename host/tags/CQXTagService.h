#pragma once

// The tag-definition service. There is one per process: every creation through
// the class registry hands out the same object.

#include "host/tags/IQXTagService.h"
#include "platform/com/Unknown.h"

class CQXTagList;
class CQXAttributeList;

class CQXTagService final : public com::ComObject<IQXTagService, IRunnableObject> {
public:
    static CComPtr<CQXTagService> Instance();

    HRESULT GetTagList(IQXTagList** ppList) override;
    HRESULT GetAttributeList(IQXAttributeList** ppList) override;
    HRESULT GetTagGUID(BSTR tagName, BSTR* pGuid) override;

    HRESULT Run() override;
    BOOL IsRunning() override;

    CQXTagList& TagList() const { return *m_tagList; }

    CQXTagService();

private:
    CComPtr<CQXTagList> m_tagList;
    bool m_running = false;
};
