#pragma once
// While it lives, the dialog library's resources are current; the previous
// resource module comes back when it ends, also when an exception passes.

#include "platform/mfc/ResourceModule.h"

class CQXDOResources {
public:
    CQXDOResources();
    ~CQXDOResources();
    CQXDOResources(const CQXDOResources&) = delete;
    CQXDOResources& operator=(const CQXDOResources&) = delete;

private:
    const mfc::ResourceModule* m_pPrevious;
};
