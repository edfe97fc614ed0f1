#pragma once
// Writes a compiled module as C++ source that defines the module's accessor,
// e.g. `const mfc::ResourceModule& tagprops::ResourceModule()`.

#include "tools/rc/Script.h"

#include <string>
#include <vector>

namespace rc {

// `function` is the qualified name of the accessor to define; it must have
// been declared by platform/mfc/ResourceModule.h or a header the output
// includes. `sources` are listed in the header comment.
std::string EmitCpp(const Script& script, const std::string& moduleName, const std::string& function,
                    const std::vector<std::string>& sources);

// A C++ string literal (with quotes) that denotes exactly the bytes of text.
std::string CppStringLiteral(const std::string& text);

} // namespace rc
