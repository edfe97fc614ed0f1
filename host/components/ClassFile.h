#pragma once

// A reader of Java class files: what the component browser needs of a class
// (its name, access flags, super class, interfaces and methods with their
// descriptors), read from the constant pool and the member tables. No JVM is
// involved and no byte code is looked at. Bytes that are not a well-formed
// class file read as nothing; every index and length is checked first.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tp::components {

inline constexpr std::uint16_t kAccPublic = 0x0001;
inline constexpr std::uint16_t kAccStatic = 0x0008;
inline constexpr std::uint16_t kAccBridge = 0x0040;
inline constexpr std::uint16_t kAccInterface = 0x0200;
inline constexpr std::uint16_t kAccSynthetic = 0x1000;
inline constexpr std::uint16_t kAccModule = 0x8000;

struct ClassMethod {
    std::uint16_t access = 0;
    std::string name;
    std::string descriptor; // "(ILjava/lang/String;)V"
};

struct ClassFile {
    std::uint16_t access = 0;
    std::string name;      // internal form: "com/acme/Account"
    std::string superName; // empty for java/lang/Object and module-info
    std::vector<std::string> interfaces;
    std::vector<ClassMethod> methods;
};

// Reads the class file; nothing when the bytes are not one.
[[nodiscard]] std::optional<ClassFile> ReadClassFile(std::span<const std::uint8_t> bytes);

// Reads only the access flags and the class name, for listing many classes
// without reading their members.
struct ClassHeader {
    std::uint16_t access = 0;
    std::string name;
};
[[nodiscard]] std::optional<ClassHeader> ReadClassHeader(std::span<const std::uint8_t> bytes);

// A method descriptor split into Java type names (see JavaTypeName).
struct MethodSignature {
    std::vector<std::string> parameters;
    std::string returnType;
};
[[nodiscard]] std::optional<MethodSignature> ParseMethodDescriptor(const std::string& descriptor);

// A class's internal name as Java writes it: java.lang types by their simple
// name ("String"), others fully qualified ("java.util.List"), nested classes
// with '.' ("java.util.Map.Entry").
std::string JavaClassName(const std::string& internalName);

} // namespace tp::components
