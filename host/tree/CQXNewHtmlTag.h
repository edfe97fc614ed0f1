#pragma once

// A tag being created: its definition and attributes, written as markup when
// the tree inserts it.

#include "host/tags/IQXAttributeList.h"
#include "host/tags/IQXTag.h"
#include "host/tree/IQXHtmlItem.h"

class CQXNewHtmlTag final : public com::ComObject<IQXNewHtmlTag> {
public:
    HRESULT SetTag(IQXTag* pTag) override;
    HRESULT putref_AttributeList(IQXAttributeList* pList) override;
    HRESULT get_Markup(BSTR* pMarkup) override;

private:
    CComPtr<IQXTag> m_tag;
    CComPtr<IQXAttributeList> m_list;
};
