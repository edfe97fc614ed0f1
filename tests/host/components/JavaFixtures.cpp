/*
 * Builds class files in memory and writes them alone or into a jar. ClassBytes first registers the
 * names in a Pool, which hands out constant-pool indexes, and then lays out the file through a
 * Writer, with the pool ahead of the parts that refer to it. Class files are big-endian, so Writer
 * splits wider numbers high byte first.
 */
#include "tests/host/components/JavaFixtures.h"

#include <fstream>
#include <map>
#include <zip.h>

namespace tp::components::test {
namespace {

class Writer {
public:
    void U1(std::uint8_t value) { bytes.push_back(value); }
    void U2(std::uint16_t value) {
        U1(static_cast<std::uint8_t>(value >> 8));
        U1(static_cast<std::uint8_t>(value));
    }
    void U4(std::uint32_t value) {
        U2(static_cast<std::uint16_t>(value >> 16));
        U2(static_cast<std::uint16_t>(value));
    }
    std::vector<std::uint8_t> bytes;
};

class Pool {
public:
    // Gives each distinct text one entry; a repeated text returns its earlier index. The length
    // field has 16 bits, so a text must stay below 65536 bytes.
    std::uint16_t Utf8(const std::string& text) {
        if (auto found = m_utf8.find(text); found != m_utf8.end())
            return found->second;
        m_body.U1(1);
        m_body.U2(static_cast<std::uint16_t>(text.size()));
        m_body.bytes.insert(m_body.bytes.end(), text.begin(), text.end());
        return m_utf8[text] = m_next++;
    }
    std::uint16_t Class(const std::string& name) {
        // The text entry must be complete before the tag 7 is written, or its bytes would land
        // inside the class entry.
        const std::uint16_t nameIndex = Utf8(name);
        m_body.U1(7);
        m_body.U2(nameIndex);
        return m_next++;
    }
    void WriteTo(Writer& out) const {
        // The format wants the entry count plus one, which m_next already is: it starts at 1
        // because index 0 is reserved.
        out.U2(m_next);
        out.bytes.insert(out.bytes.end(), m_body.bytes.begin(), m_body.bytes.end());
    }

private:
    Writer m_body;
    std::map<std::string, std::uint16_t> m_utf8;
    std::uint16_t m_next = 1;
};

} // namespace

std::vector<std::uint8_t> ClassBytes(const JavaClass& cls) {
    Pool pool;
    const std::uint16_t thisIndex = pool.Class(cls.name);
    // Index 0 marks a class without a super class.
    const std::uint16_t superIndex = cls.superName.empty() ? 0 : pool.Class(cls.superName);
    std::vector<std::uint16_t> interfaces;
    for (const auto& name : cls.interfaces)
        interfaces.push_back(pool.Class(name));
    std::vector<std::pair<std::uint16_t, std::uint16_t>> methods;
    for (const auto& method : cls.methods)
        methods.emplace_back(pool.Utf8(method.name), pool.Utf8(method.descriptor));

    Writer out;
    out.U4(0xCAFEBABE);
    out.U2(0);
    out.U2(52); // Java 8
    pool.WriteTo(out);
    out.U2(cls.access);
    out.U2(thisIndex);
    out.U2(superIndex);
    out.U2(static_cast<std::uint16_t>(interfaces.size()));
    for (auto index : interfaces)
        out.U2(index);
    out.U2(0); // fields
    out.U2(static_cast<std::uint16_t>(methods.size()));
    for (std::size_t i = 0; i < methods.size(); ++i) {
        out.U2(cls.methods[i].access);
        out.U2(methods[i].first);
        out.U2(methods[i].second);
        out.U2(0); // attributes
    }
    out.U2(0); // class attributes
    return out.bytes;
}

bool WriteJar(const std::filesystem::path& path,
              const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        return false;
    for (const auto& [name, bytes] : entries) {
        // The last argument leaves the buffer with the caller, and libzip reads it as late as
        // zip_close, so entries must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A successful zip_file_add takes over the source; after a failure it is still ours to
            // free.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

void WriteClassFile(const std::filesystem::path& folder, const JavaClass& cls) {
    const auto path = folder / (cls.name + ".class");
    std::filesystem::create_directories(path.parent_path());
    const auto bytes = ClassBytes(cls);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace tp::components::test
