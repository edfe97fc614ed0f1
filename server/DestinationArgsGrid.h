#pragma once
// The parameters of a server page's destination, shown read-only on the
// Destination page: only the destination's own parameters, none stored, none
// edited, nothing written.

#include "server/LinkArgsGrid.h"

class CDestinationArgsGrid : public CLinkArgsGrid {
    DECLARE_DYNAMIC(CDestinationArgsGrid)

public:
    // It edits no attribute of its own.
    CString GetAttributeName() override { return CString(); }
    void SaveToTag() override {}
    BOOL IsModified() override { return FALSE; }
    BOOL CanAddItems() override { return FALSE; }
    BOOL CanDelete(int) override { return FALSE; }
    BOOL ColIsEditable(int) override { return FALSE; }
    void LoadFromAttribute(BOOL) override {}

protected:
    void PreSubclassWindow() override;
};
