#pragma once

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
