/*
 * Declares the design view's types by name only, so headers that just point or refer to them need
 * not include the full definitions.
 */
#pragma once

// The design view's classes.
namespace tp::design {
class DesignModel;
struct DesignContext;
struct AttributeValue;
struct RenderedText;
struct StyleSheetInfo;
struct TextSpan;
struct CssDeclaration;
struct CssRule;
struct ImageSize;
} // namespace tp::design

class CDesignDocument;
class CDesignElement;
class CDesignCollection;
class CDesignStyle;
class CDesignTxtRange;
class CDesignSelection;
class CDesignStyleSheets;
class CDesignStyleSheet;
class CDesignStyleSheetRule;
class CEventHandler;
