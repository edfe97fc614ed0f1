#pragma once

namespace tagprops::app {
struct PageElement;
class PageOutline;
struct TextPosition;
class LineIndex;
struct CompoundSelector;
class Selector;
struct ScriptToken;
class ScriptLexer;
struct ControlRef;
struct ScriptAction;
struct Script;
class ScriptParser;
class Transcript;
} // namespace tagprops::app
