/*
 * Forward declarations of the app's types, so that a header which uses them only by pointer or
 * reference, or in a function declaration, need not include the headers that define them.
 */
#pragma once

namespace tagprops::app {
struct Options;
struct CommandLineResult;
struct Failure;
struct PageElement;
class PageOutline;
struct TextPosition;
class LineIndex;
struct AttributeCondition;
struct CompoundSelector;
class Selector;
struct SelectionResult;
struct ElementChoice;
struct ScriptToken;
class ScriptLexer;
struct ControlRef;
struct ScriptAction;
struct Script;
struct ScriptError;
class ScriptParser;
class ScriptActionSource;
class ShowActionSource;
struct ControlState;
struct TabState;
struct ButtonState;
struct SheetState;
class Transcript;
class ElementHandles;
class OpenedPage;
class SheetRun;
} // namespace tagprops::app
