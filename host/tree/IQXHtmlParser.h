#pragma once

// The page parser: fills an empty tree from the page bytes in a stream.

#include "platform/com/Forward.h"
#include "platform/com/Unknown.h"

struct IQXHtmlTreeExpert;
struct IQXTagList;

struct IQXHtmlParser : IUnknown {
    static constexpr IID iid = com::GuidLiteral("{A8B8385C-C784-11D0-9B49-00805F8A3198}");
    // Reads the stream from its current position to its end and parses it into
    // pTree, which must be empty (E_UNEXPECTED otherwise); pTagList (optional)
    // gives the items their tag definitions.
    virtual HRESULT ParseStream(IStream* pStream, IQXTagList* pTagList, IQXHtmlTreeExpert* pTree) = 0;
    // The same from text.
    virtual HRESULT ParseText(BSTR text, IQXTagList* pTagList, IQXHtmlTreeExpert* pTree) = 0;
};

// The class of the parser.
inline constexpr CLSID CLSID_QXHtmlParser = com::GuidLiteral("{9999D663-0000-11D6-80CB-00065B012DCF}");

namespace tp::tree {
// Registers the parser, the empty-tree and the new-tag classes with the class registry (idempotent).
void RegisterTreeClasses();
} // namespace tp::tree
