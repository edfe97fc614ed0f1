#pragma once
// The interfaces the sheet is built on for the chosen element: the parse-tree
// item and the page's tree expert (source view), or the browser element and
// document of the design view built over the page's tree. Holds one reference
// to each for as long as the sheet runs.

#include <memory>
#include <string>

struct IQXHtmlItem;
struct IQXHtmlTreeExpert;
struct IHTMLElement;
struct IHTMLDocument2;
class CQXHTMLDoc;

namespace tagprops::app {

class ElementHandles {
public:
    ElementHandles();
    ~ElementHandles();
    ElementHandles(const ElementHandles&) = delete;
    ElementHandles& operator=(const ElementHandles&) = delete;

    // Each answers false with the reason when the element cannot be had.
    [[nodiscard]] bool MakeSource(CQXHTMLDoc& doc, unsigned node, std::string& error);
    [[nodiscard]] bool MakeDesign(CQXHTMLDoc& doc, unsigned node, std::string& error);
    // After a failed MakeDesign: the page was fine, the node chosen is no
    // element of the design view (a selection error, not a file error).
    bool NotAnElement() const { return m_notAnElement; }

    IQXHtmlItem* Item() const;
    IQXHtmlTreeExpert* TreeExpert() const;
    IHTMLElement* Element() const;
    IHTMLDocument2* Document() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    bool m_notAnElement = false;
};

} // namespace tagprops::app
