/*
 * Decodes Java class files in one forward pass and turns their type descriptors into readable
 * names. A cursor walks the bytes while the constant pool records where each entry lies, and later
 * fields refer to names by pool index. The header step is shared: the short reader stops after it,
 * and the full reader goes on from the same cursor through super class, interfaces, fields,
 * methods and attributes. Failed reads are remembered by the cursor, so loops stop early and a
 * final check rejects a truncated file. Descriptor parsing works on text alone and needs no class
 * bytes.
 */
#include "host/components/ClassFile.h"

namespace tp::components {
namespace {

constexpr std::uint32_t kMagic = 0xCAFEBABE;

enum ConstantTag : std::uint8_t {
    kUtf8 = 1,
    kInteger = 3,
    kFloat = 4,
    kLong = 5,
    kDouble = 6,
    kClass = 7,
    kString = 8,
    kFieldref = 9,
    kMethodref = 10,
    kInterfaceMethodref = 11,
    kNameAndType = 12,
    kMethodHandle = 15,
    kMethodType = 16,
    kDynamic = 17,
    kInvokeDynamic = 18,
    kModule = 19,
    kPackage = 20,
};

// Reads big-endian fields from the bytes; once a read runs past the end every
// later read fails too, so the caller checks once.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool Ok() const { return m_ok; }
    std::size_t Offset() const { return m_offset; }
    bool Skip(std::size_t count) {
        // The offset never passes the size, so the subtraction cannot wrap; adding count to the
        // offset first could. A failed skip leaves the offset where it was.
        if (!m_ok || m_bytes.size() - m_offset < count)
            return m_ok = false;
        m_offset += count;
        return true;
    }
    std::uint8_t U1() { return static_cast<std::uint8_t>(Read(1)); }
    std::uint16_t U2() { return static_cast<std::uint16_t>(Read(2)); }
    std::uint32_t U4() { return Read(4); }

private:
    std::uint32_t Read(std::size_t width) {
        // The start is kept because Skip moves the offset. A failed read gives 0, which callers
        // cannot tell from a real 0 without Ok.
        const std::size_t at = m_offset;
        if (!Skip(width))
            return 0;
        std::uint32_t value = 0;
        // The first byte is the most significant: 0x12 then 0x34 gives 0x1234.
        for (std::size_t i = 0; i < width; ++i)
            value = value << 8 | m_bytes[at + i];
        return value;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_offset = 0;
    bool m_ok = true;
};

// The constant pool: where each entry starts, and the text of the UTF-8
// entries (which are all this reader needs).
class ConstantPool {
public:
    bool Read(Cursor& cursor, std::span<const std::uint8_t> bytes) {
        // The stored count is one more than the highest index, and index 0 names no entry. A count
        // of 5 means indexes 1 to 4.
        const std::uint16_t count = cursor.U2();
        if (!cursor.Ok() || count == 0)
            return false;
        m_tags.assign(count, 0);
        m_offsets.assign(count, 0);
        for (std::uint16_t i = 1; i < count; ++i) {
            const std::uint8_t tag = cursor.U1();
            m_tags[i] = tag;
            // The offset points just past the tag, at the entry's body.
            m_offsets[i] = cursor.Offset();
            // An unknown tag has no known length, so nothing after it could be located and the
            // whole pool is refused.
            if (!SkipBody(cursor, tag))
                return false;
            if (tag == kLong || tag == kDouble)
                ++i; // eight-byte constants take two slots
        }
        // Only a view is kept: the caller's bytes must outlive the pool.
        m_bytes = bytes;
        return cursor.Ok();
    }

    std::optional<std::string> Utf8(std::uint16_t index) const {
        if (index == 0 || index >= m_tags.size() || m_tags[index] != kUtf8)
            return std::nullopt;
        // The body was skipped within bounds while the pool was read, so the two length bytes and
        // the text need no further check. This holds only after Read has succeeded.
        const std::size_t at = m_offsets[index];
        const std::size_t length = std::size_t{m_bytes[at]} << 8 | m_bytes[at + 1];
        // Modified UTF-8 differs from UTF-8 only for NUL and supplementary
        // characters, which no name the browser shows holds.
        return std::string(reinterpret_cast<const char*>(m_bytes.data() + at + 2), length);
    }

    // Takes two steps: the class entry holds the index of a UTF-8 entry, which holds the name.
    // Utf8 checks that second index, so a wrong reference gives nothing.
    std::optional<std::string> ClassName(std::uint16_t index) const {
        if (index == 0 || index >= m_tags.size() || m_tags[index] != kClass)
            return std::nullopt;
        const std::size_t at = m_offsets[index];
        return Utf8(static_cast<std::uint16_t>(m_bytes[at] << 8 | m_bytes[at + 1]));
    }

private:
    static bool SkipBody(Cursor& cursor, std::uint8_t tag) {
        switch (tag) {
        case kUtf8:
            // The length is read first and then skipped. If that read fails it gives 0, and Skip
            // still answers false because the cursor has already failed.
            return cursor.Skip(cursor.U2());
        case kClass:
        case kString:
        case kMethodType:
        case kModule:
        case kPackage:
            return cursor.Skip(2);
        case kMethodHandle:
            return cursor.Skip(3);
        case kInteger:
        case kFloat:
        case kFieldref:
        case kMethodref:
        case kInterfaceMethodref:
        case kNameAndType:
        case kDynamic:
        case kInvokeDynamic:
            return cursor.Skip(4);
        case kLong:
        case kDouble:
            return cursor.Skip(8);
        default:
            return false;
        }
    }

    std::vector<std::uint8_t> m_tags;
    std::vector<std::size_t> m_offsets;
    std::span<const std::uint8_t> m_bytes;
};

// The magic number, the constant pool, the access flags and the class name.
std::optional<ClassHeader> ReadHeader(Cursor& cursor, ConstantPool& pool,
                                      std::span<const std::uint8_t> bytes) {
    if (cursor.U4() != kMagic)
        return std::nullopt;
    cursor.Skip(4); // minor and major version: any version is read the same way
    // The pool comes before the flags and has no total length, so it must be walked entry by entry
    // even when only the class name is wanted.
    if (!pool.Read(cursor, bytes))
        return std::nullopt;
    ClassHeader header;
    header.access = cursor.U2();
    auto name = pool.ClassName(cursor.U2());
    // On success the cursor stands at the super class index, where ReadClassFile continues.
    if (!cursor.Ok() || !name || name->empty())
        return std::nullopt;
    header.name = std::move(*name);
    return header;
}

bool SkipAttributes(Cursor& cursor) {
    const std::uint16_t count = cursor.U2();
    for (std::uint16_t i = 0; i < count && cursor.Ok(); ++i) {
        // Each attribute is a two-byte name index, a four-byte length and that many bytes, so
        // unknown kinds are passed over too.
        cursor.Skip(2);
        cursor.Skip(cursor.U4());
    }
    return cursor.Ok();
}

// One field descriptor from text[at]; at moves past it.
std::optional<std::string> ParseFieldType(const std::string& text, std::size_t& at) {
    std::string suffix;
    // Array marks come before the element type but are written after it: "[[I" becomes "int[][]".
    while (at < text.size() && text[at] == '[') {
        suffix += "[]";
        ++at;
    }
    // Each dimension adds two characters to the suffix, so this allows at most 255 dimensions.
    // Text that ends after the marks has no element type.
    if (at >= text.size() || suffix.size() > 2 * 255)
        return std::nullopt;
    static constexpr struct {
        char code;
        const char* name;
    } kPrimitives[] = {{'B', "byte"}, {'C', "char"},  {'D', "double"},  {'F', "float"}, {'I', "int"},
                       {'J', "long"}, {'S', "short"}, {'Z', "boolean"}, {'V', "void"}};
    const char code = text[at++];
    for (const auto& primitive : kPrimitives) {
        if (primitive.code != code)
            continue;
        // An array of void is refused here; plain void passes, and the caller decides whether it
        // is allowed.
        if (code == 'V' && !suffix.empty())
            return std::nullopt;
        return primitive.name + suffix;
    }
    if (code != 'L')
        return std::nullopt;
    // For "Ljava/lang/String;" the name lies between 'L' and ';'. An empty name or a missing ';'
    // fails.
    const std::size_t end = text.find(';', at);
    if (end == std::string::npos || end == at)
        return std::nullopt;
    std::string name = JavaClassName(text.substr(at, end - at));
    at = end + 1;
    return name + suffix;
}

} // namespace

std::string JavaClassName(const std::string& internalName) {
    std::string name = internalName;
    for (char& c : name)
        if (c == '/' || c == '$')
            c = '.';
    constexpr std::string_view kLang = "java.lang.";
    // Only classes directly in java.lang are shortened: "java/lang/reflect/Method" keeps its full
    // name because another dot follows the prefix.
    if (name.starts_with(kLang) && name.find('.', kLang.size()) == std::string::npos)
        return name.substr(kLang.size());
    return name;
}

// "(ILjava/lang/String;)V" gives the parameters "int" and "String" and the return type "void". The
// whole text has to be used up.
std::optional<MethodSignature> ParseMethodDescriptor(const std::string& descriptor) {
    if (descriptor.empty() || descriptor[0] != '(')
        return std::nullopt;
    MethodSignature signature;
    std::size_t at = 1;
    while (at < descriptor.size() && descriptor[at] != ')') {
        auto type = ParseFieldType(descriptor, at);
        // Void is valid only as a return type.
        if (!type || *type == "void")
            return std::nullopt;
        signature.parameters.push_back(std::move(*type));
    }
    if (at >= descriptor.size())
        return std::nullopt;
    ++at;
    auto returnType = ParseFieldType(descriptor, at);
    if (!returnType || at != descriptor.size())
        return std::nullopt;
    signature.returnType = std::move(*returnType);
    return signature;
}

std::optional<ClassHeader> ReadClassHeader(std::span<const std::uint8_t> bytes) {
    Cursor cursor(bytes);
    ConstantPool pool;
    return ReadHeader(cursor, pool, bytes);
}

std::optional<ClassFile> ReadClassFile(std::span<const std::uint8_t> bytes) {
    Cursor cursor(bytes);
    ConstantPool pool;
    auto header = ReadHeader(cursor, pool, bytes);
    if (!header)
        return std::nullopt;
    ClassFile cls;
    cls.access = header->access;
    cls.name = std::move(header->name);
    // Index 0 means no super class, and the name stays empty. A read past the end also gives 0;
    // the last Ok check catches that case.
    if (const std::uint16_t superIndex = cursor.U2(); superIndex != 0) {
        auto superName = pool.ClassName(superIndex);
        if (!superName)
            return std::nullopt;
        cls.superName = std::move(*superName);
    }
    const std::uint16_t interfaceCount = cursor.U2();
    for (std::uint16_t i = 0; i < interfaceCount && cursor.Ok(); ++i) {
        auto interfaceName = pool.ClassName(cursor.U2());
        if (!interfaceName)
            return std::nullopt;
        cls.interfaces.push_back(std::move(*interfaceName));
    }
    const std::uint16_t fieldCount = cursor.U2();
    for (std::uint16_t i = 0; i < fieldCount && cursor.Ok(); ++i) {
        // Access flags, name index and descriptor index take two bytes each; fields are not kept,
        // but must be passed to reach the methods.
        cursor.Skip(6);
        SkipAttributes(cursor);
    }
    const std::uint16_t methodCount = cursor.U2();
    for (std::uint16_t i = 0; i < methodCount && cursor.Ok(); ++i) {
        ClassMethod method;
        method.access = cursor.U2();
        // Name and descriptor are read in separate statements because their order in the bytes
        // matters.
        auto methodName = pool.Utf8(cursor.U2());
        auto descriptor = pool.Utf8(cursor.U2());
        if (!cursor.Ok() || !methodName || !descriptor)
            return std::nullopt;
        method.name = std::move(*methodName);
        method.descriptor = std::move(*descriptor);
        SkipAttributes(cursor);
        cls.methods.push_back(std::move(method));
    }
    // Class attributes are skipped to prove that they are all there. Bytes after them are not
    // looked at.
    SkipAttributes(cursor);
    if (!cursor.Ok())
        return std::nullopt;
    return cls;
}

} // namespace tp::components
