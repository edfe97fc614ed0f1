#pragma once

// The arguments that one link or form passes to its target page, read from and
// written to the element's stored text (QXLINKARGS).

#include "host/server/CQXServerRecords.h"

namespace tp::server {

class CQXLinkArgList final : public ServerObject<IQXLinkArgList> {
public:
    CQXLinkArgList();

    HRESULT get_Count(LONG* pCount) override;
    HRESULT Item(VARIANT index, IDispatch** ppItem) override;
    HRESULT GetText(BSTR* pText) override;
    HRESULT LoadFromText(BSTR text) override;
    HRESULT Add(BSTR name, BSTR bindValue, BSTR bindType) override;
    HRESULT Clear() override;

private:
    std::shared_ptr<RecordStore> m_store;
};

} // namespace tp::server
