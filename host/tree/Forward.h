#pragma once

// Forward declarations of the page tree's classes.

namespace tp::tree {
class PageTree;
class PageParser;
struct Span;
struct Node;
struct Attribute;
struct AttributeView;
struct LineColumn;
} // namespace tp::tree

struct IQXHtmlItem;
struct IQXHtmlTreeExpert;
struct IQXHtmlParser;
class CQXHtmlItem;
class CQXHtmlTreeExpert;
class CQXHtmlParser;
