#pragma once
// The page open in the stand-in editor: read from its file, parsed into the
// document that owns its tree, with the element the command names chosen. The
// document is the host's current document (and the target type set) for the
// lifetime of this object.

#include "app/Failure.h"
#include "platform/com/Unknown.h"

#include <optional>
#include <string>

class CQXHTMLDoc;

namespace tagprops::app {

struct Options;

class OpenedPage {
public:
    OpenedPage();
    ~OpenedPage();
    OpenedPage(const OpenedPage&) = delete;
    OpenedPage& operator=(const OpenedPage&) = delete;

    // Reads the page, chooses the element and sets up the host context.
    [[nodiscard("the page may not have opened")]] std::optional<Failure> Open(const Options& options);

    CQXHTMLDoc& Doc() { return *m_doc; }
    unsigned Node() const { return m_node; }
    // The page text now, edits included.
    std::string CurrentText() const;
    // Whether the page text differs from the file's (as read, or as saved last).
    bool Changed() const;
    // Saves the page text atomically over the file.
    [[nodiscard("a failed save must be reported")]] std::optional<Failure> Save(const std::string& path);

private:
    CComPtr<CQXHTMLDoc> m_doc;
    unsigned m_node = 0;
};

// Whether the file name makes the page a JSP page (the default target then).
bool IsJspPage(const std::string& page);

} // namespace tagprops::app
