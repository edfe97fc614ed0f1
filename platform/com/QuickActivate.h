#pragma once
// IQuickActivate, as far as the component uses it: an embedded object's
// content extent. Setting an extent makes the object lay itself out and draw
// itself again.

#include "platform/com/Unknown.h"

struct SIZEL {
    LONG cx = 0;
    LONG cy = 0;
};
using LPSIZEL = SIZEL*;

struct IQuickActivate : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{CF51ED10-62FE-11CF-BF86-00A0C9034836}");
    virtual HRESULT SetContentExtent(LPSIZEL pSizel) = 0;
    virtual HRESULT GetContentExtent(LPSIZEL pSizel) = 0;
};
