// tagprops_rc: compiles resource scripts into the C++ source of one resource
// module.
//
//   tagprops_rc [-I DIR]... [--name NAME] [--function QUALIFIED] -o OUT.cpp SCRIPT.rc...
//
// A malformed script is reported as "file:line: reason" and nothing is written.

#include "tools/rc/Compiler.h"
#include "tools/rc/CppEmitter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {
int Usage() {
    std::cerr
        << "usage: tagprops_rc [-I DIR]... [--name NAME] [--function QUALIFIED] -o OUT.cpp SCRIPT.rc...\n";
    return 2;
}

// Writes only when the text changed, so that an unchanged script does not
// rebuild what depends on the output.
[[nodiscard]] bool WriteIfChanged(const std::string& path, const std::string& text) {
    if (auto old = rc::Compiler::ReadFromDisk(path); old && *old == text)
        return true;
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> includeDirs, scripts;
    std::string output, name = "tagprops", function = "tagprops::ResourceModule";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "-I" || arg == "-o" || arg == "--name" || arg == "--function") {
            const char* v = value();
            if (!v)
                return Usage();
            (arg == "-I"       ? includeDirs.emplace_back()
             : arg == "-o"     ? output
             : arg == "--name" ? name
                               : function) = v;
        } else if (arg.rfind("-I", 0) == 0) {
            includeDirs.push_back(arg.substr(2));
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            scripts.push_back(arg);
        }
    }
    if (output.empty() || scripts.empty())
        return Usage();
    try {
        rc::Compiler compiler(includeDirs);
        for (const std::string& script : scripts)
            compiler.AddFile(script);
        rc::Script result = compiler.Finish();
        if (!WriteIfChanged(output, rc::EmitCpp(result, name, function, scripts))) {
            std::cerr << output << ": cannot write the output\n";
            return 1;
        }
    } catch (const rc::CompileError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
