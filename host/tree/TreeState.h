#pragma once

// What the COM objects of one parsed page share: the page tree and the tag
// list it was parsed with. Items keep it alive, so an item outlives its tree
// expert safely.

#include "host/tags/IQXTagList.h"
#include "host/tree/PageTree.h"
#include "platform/com/Unknown.h"

#include <memory>

namespace tp::tree {

struct TreeState {
    std::unique_ptr<PageTree> tree;
    CComPtr<IQXTagList> tagList;
};

using SharedTreeState = std::shared_ptr<TreeState>;

} // namespace tp::tree
