#pragma once

// The server page object of a page, which is also its page-parameters object:
// parameters, variables and component variables, read from and written to the
// page's stored text (QXPARAMS).

#include "host/server/CQXServerRecords.h"

namespace tp::server {

class CQXServerPage final : public ServerObject<IQXServerPage, IQXPageParams> {
public:
    CQXServerPage();

    // IQXServerPage and IQXPageParams (GetParameters serves both).
    HRESULT GetVariables(IDispatch** ppList) override;
    HRESULT GetParameters(IDispatch** ppList) override;
    HRESULT GetComponents(IDispatch** ppList) override;
    HRESULT AddVariable(BSTR name, BSTR initialValue, BSTR lifeTime, BSTR sessionName,
                        BSTR clientAccess) override;
    HRESULT AddComponent(BSTR name, BSTR component, BSTR server, BSTR interfaceName, BSTR lifeTime,
                         BSTR sessionName, BSTR userIDBindType, BSTR userIDValue, BSTR passwordBindType,
                         BSTR passwordValue) override;
    HRESULT LoadFromText(BSTR text) override;
    HRESULT AddTypedVariable(BSTR name, BSTR initialValue, BSTR lifeTime, BSTR sessionName, BSTR clientAccess,
                             BSTR dataType) override;
    HRESULT AddParameter(BSTR name, BSTR defaultValue) override;
    HRESULT GetText(BSTR* pText) override;

    // Whether the last LoadFromText could not read its text (it is kept).
    bool HoldsUnreadableText() const { return m_store->keptText.has_value(); }

private:
    std::shared_ptr<RecordStore> m_store;
};

} // namespace tp::server
