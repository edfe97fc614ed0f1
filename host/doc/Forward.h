#pragma once

// Forward declarations of the document classes.

struct IQXHTMLDoc;
class CQXHTMLDoc;

namespace tp::doc {
class FileResult;
struct PageText;
class PageFile;
class HostContext;
class CurrentPageTreeCache;
} // namespace tp::doc
