#pragma once

// Writes Java class files and jars for the tests, so that no Java compiler is
// needed: a class file holds what the class-file reader looks at (constant
// pool, access flags, super class, interfaces, method names and descriptors)
// and no byte code. Jars are written with libzip.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tp::components::test {

struct JavaMethod {
    std::string name;
    std::string descriptor;
    std::uint16_t access = 0x0001; // public
};

struct JavaClass {
    std::string name;              // internal form, "bank/Account"
    std::uint16_t access = 0x0021; // public, super
    std::string superName = "java/lang/Object";
    std::vector<std::string> interfaces{};
    std::vector<JavaMethod> methods{};
};

std::vector<std::uint8_t> ClassBytes(const JavaClass& cls);

// Writes a jar of (entry name, bytes); answers whether it was written.
bool WriteJar(const std::filesystem::path& path,
              const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries);

// Writes the class below folder as its name says (folder/bank/Account.class).
void WriteClassFile(const std::filesystem::path& folder, const JavaClass& cls);

} // namespace tp::components::test
