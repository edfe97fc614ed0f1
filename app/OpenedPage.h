#pragma once
// The page open in the stand-in editor: read from its file, parsed into the
// document that owns its tree, with the element the command names chosen. The
// document is the host's current document (and the target type set) for the
// lifetime of this object.

#include "app/Failure.h"
#include "host/doc/PageEncoding.h"
#include "host/doc/PageFile.h"
#include "host/taglib/TagLibraryResolver.h"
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
    // Reads the page and sets up the host context; no element is chosen (the
    // node is the tree's root until SetNode).
    [[nodiscard("the page may not have been read")]] std::optional<Failure> Read(const Options& options);
    // The element the next sheet is for (run --each goes through the matches).
    void SetNode(unsigned node) { m_node = node; }

    CQXHTMLDoc& Doc() { return *m_doc; }
    unsigned Node() const { return m_node; }
    // The page text now, edits included.
    std::string CurrentText() const;
    // The unified diff from the file's text (as read, or as saved last) to the
    // text now, both sides labelled with the page's path; empty when nothing changed.
    std::string Diff(const std::string& path) const;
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
    // What opening found wrong without failing: tag libraries that could not be read.
    const std::vector<std::string>& OpenNotes() const { return m_openNotes; }

private:
    CComPtr<CQXHTMLDoc> m_doc;
    unsigned m_node = 0;
    tp::doc::PageEncoding m_encoding;
    tp::doc::FileStamp m_stamp;
    // Read only to be looked at (mapped when large, not stamped): never saved.
    bool m_viewOnly = false;
    // The tag libraries of the page that could not be read, by prefix.
    std::vector<tp::taglib::LibraryNote> m_libraryNotes;
    bool m_changedOnDisk = false;
    std::vector<std::string> m_saveNotes;
    std::vector<std::string> m_openNotes;
};

// Whether the file name makes the page a JSP page (the default target then).
bool IsJspPage(const std::string& page);

} // namespace tagprops::app
