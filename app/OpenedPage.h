#pragma once
// The page open in the stand-in editor: read from its file, parsed into the
// document that owns its tree, with the element the command names chosen. The
// document is the host's current document (and the target type set) for the
// lifetime of this object.

#include "app/Failure.h"
#include "host/doc/PageEncoding.h"
#include "host/doc/PageFile.h"
#include "platform/com/Unknown.h"

#include <optional>
#include <string>
#include <vector>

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
    // Saves the page text, in the page's encoding, over the file it was read
    // from; refused when another program changed the file since it was read
    // or last saved, unless overwrite.
    [[nodiscard("a failed save must be reported")]] std::optional<Failure> Save(const std::string& path,
                                                                                bool overwrite = false);
    // Whether the last failed save was refused for a change made by another program.
    bool ChangedOnDisk() const { return m_changedOnDisk; }
    // What the last save could not keep of the file (owner, group, mode, attributes).
    const std::vector<std::string>& SaveNotes() const { return m_saveNotes; }

private:
    CComPtr<CQXHTMLDoc> m_doc;
    unsigned m_node = 0;
    tp::doc::PageEncoding m_encoding;
    tp::doc::FileStamp m_stamp;
    bool m_changedOnDisk = false;
    std::vector<std::string> m_saveNotes;
};

// Whether the file name makes the page a JSP page (the default target then).
bool IsJspPage(const std::string& page);

} // namespace tagprops::app
