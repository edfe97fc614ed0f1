#pragma once
// Forward declarations of the resource compiler's classes.

namespace rc {
struct SourceLocation;
class CompileError;
struct Token;
class Lexer;
class StyleTable;
struct Script;
class Compiler;
class ScriptParser;
} // namespace rc
