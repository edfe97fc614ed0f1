#pragma once
// The library's own object: the editor loads the component and keeps one of
// these; it has no behaviour of its own.

class CHTMLTagPropPages {
public:
    CHTMLTagPropPages();
    virtual ~CHTMLTagPropPages();
    CHTMLTagPropPages(const CHTMLTagPropPages&) = delete;
    CHTMLTagPropPages& operator=(const CHTMLTagPropPages&) = delete;
};
