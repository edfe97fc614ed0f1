#pragma once

// An OK or Apply of a sheet is one pass of edits that happens all together or
// not at all. A document that offers this interface keeps what the pass
// overwrites until the pass ends, so a pass that fails can be undone.

#include "platform/com/Forward.h"
#include "platform/com/Unknown.h"

struct IQXEditPass : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{5450D0C1-5450-4000-8000-746167707270}");

    // Starts a pass; E_FAIL when one is open already.
    virtual HRESULT BeginEditPass() = 0;
    // Keeps the edits of the open pass; S_FALSE when none is open.
    virtual HRESULT EndEditPass() = 0;
    // Puts the page and the document's state back as they were when the open
    // pass began; S_FALSE when none is open.
    virtual HRESULT RollbackEditPass() = 0;
};
