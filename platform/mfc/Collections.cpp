/*
 * Supplies the run-time class definitions that the concrete list, array and map classes declare,
 * plus the single out-of-line function their templates call to raise an argument error.
 */
#include "platform/mfc/Collections.h"

#include "platform/mfc/Exceptions.h"

IMPLEMENT_DYNAMIC(CStringList, CObject)
IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_DYNAMIC(CObList, CObject)
IMPLEMENT_DYNAMIC(CStringArray, CObject)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_DYNAMIC(CDWordArray, CObject)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)
IMPLEMENT_DYNAMIC(CWordArray, CObject)
IMPLEMENT_DYNAMIC(CByteArray, CObject)
IMPLEMENT_DYNAMIC(CMapStringToString, CObject)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapStringToOb, CObject)

void mfc::ThrowInvalidCollectionArgument() {
    // Must not return: the callers index or dereference straight after their check.
    AfxThrowInvalidArgException();
}
