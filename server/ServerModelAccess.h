#pragma once
// Reading the server page model as the component does: a list read by Item for
// every index from 0 to Count - 1, in that order; a record or list that does
// not answer the expected interface is skipped, never dereferenced.

#include "platform/com/Unknown.h"
#include "platform/mfc/Collections.h"

#include <optional>
#include <vector>

struct IQXServerPage;
struct IQXPageParams;

namespace tp::server {

// The records of a parameter, variable or component list, in order.
HRESULT ListItems(IDispatch* pList, std::vector<CComPtr<IDispatch>>& items);
// The name of a parameter, variable, component or link argument; nullopt when
// the record answers none of them.
std::optional<CString> RecordName(IDispatch* pRecord);
// Appends the name of every record of a list to names, in order.
HRESULT AppendRecordNames(IDispatch* pList, CStringList& names);
// The page-parameters object's stored text (QXPARAMS).
HRESULT PageParamsText(IDispatch* pPageParams, CString& text);

} // namespace tp::server
