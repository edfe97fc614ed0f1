#pragma once

// The page parser object: reads page bytes and fills an empty tree.

#include "host/tree/IQXHtmlParser.h"

class CQXHtmlParser final : public com::ComObject<IQXHtmlParser> {
public:
    HRESULT ParseStream(IStream* pStream, IQXTagList* pTagList, IQXHtmlTreeExpert* pTree) override;
    HRESULT ParseText(BSTR text, IQXTagList* pTagList, IQXHtmlTreeExpert* pTree) override;
};
