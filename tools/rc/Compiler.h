#pragma once
// Compiles resource scripts into one module: reads each script with its
// #include'd id headers, expands #define'd names, parses the resources and
// refuses an id that two scripts (or one script twice) define.

#include "tools/rc/Script.h"
#include "tools/rc/Token.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rc {

class Compiler {
public:
    // Gives the text of a file, or nothing when it cannot be read.
    using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

    explicit Compiler(std::vector<std::string> includeDirs = {}, FileReader reader = ReadFromDisk);

    // Adds the resources of one script; raises CompileError. Names #define'd by
    // one script and its headers are not seen by the next script.
    void AddFile(const std::string& path);
    // Ends the module: resolves DLGINIT data against the dialogs; raises
    // CompileError. The compiler is spent afterwards.
    Script Finish();

    static std::optional<std::string> ReadFromDisk(const std::string& path);

private:
    struct Macro {
        std::vector<Token> body;
        SourceLocation where;
    };

    void Preprocess(const std::string& path, const SourceLocation* includedFrom, int depth,
                    std::vector<Token>& out);
    void Directive(const Token& directive, const std::string& path, int depth, std::vector<Token>& out);
    void Expand(const Token& token, int depth, std::vector<Token>& out) const;
    std::optional<std::string> ResolveInclude(const std::string& name, const std::string& from, bool quoted,
                                              std::string& resolved) const;

    std::vector<std::string> m_includeDirs;
    FileReader m_reader;
    Script m_script;
    std::map<std::string, Macro> m_macros;
    std::vector<std::string> m_pragmaOnce;
    // One entry per open #if: whether its lines are kept, and whether any
    // branch was taken yet.
    struct Conditional {
        bool active;
        bool taken;
        bool parentActive;
        SourceLocation where;
    };
    std::vector<Conditional> m_conditionals;
};

} // namespace rc
