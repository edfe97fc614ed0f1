/*
 * Opens a zip archive through libzip, lists its entry names and reads one entry whole into a
 * string. Open gives a JarFile only when the archive opened, so the other methods use the handle
 * without checking it. Failures to open or read come back as an empty result with the text in
 * reason.
 */
#include "host/zip/JarFile.h"

#include <zip.h>

namespace tp::zip {

// Owns the libzip archive; zip_discard closes it without writing anything back.
struct JarFile::Handle {
    zip_t* archive = nullptr;
    ~Handle() {
        if (archive)
            zip_discard(archive);
    }
};

JarFile::JarFile(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}
JarFile::~JarFile() = default;

std::unique_ptr<JarFile> JarFile::Open(const std::filesystem::path& path, std::string& reason) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        // The message text belongs to details, so it is copied into reason before zip_error_fini
        // frees it.
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        reason = "cannot read \"" + path.string() + "\": " + zip_error_strerror(&details);
        zip_error_fini(&details);
        return nullptr;
    }
    auto handle = std::make_unique<Handle>();
    handle->archive = archive;
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<JarFile>(new JarFile(std::move(handle)));
}

std::vector<std::string> JarFile::EntryNames() const {
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(m_handle->archive, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(m_handle->archive, static_cast<zip_uint64_t>(i), 0))
            names.emplace_back(name);
    return names;
}

std::optional<std::string> JarFile::Read(std::string_view name, std::string& reason) const {
    std::string entry(name);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_handle->archive, entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        reason = "no entry \"" + entry + "\"";
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so a huge stated size costs no memory.
    if (stat.size > kMaxEntrySize) {
        reason = "the entry \"" + entry + "\" is too large";
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(m_handle->archive, entry.c_str(), 0);
    if (!file) {
        reason = "cannot open the entry \"" + entry + "\": " + zip_strerror(m_handle->archive);
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
    bool complete = read == static_cast<zip_int64_t>(bytes.size());
    // The error text comes from the open entry, so it is fetched before zip_fclose.
    if (!complete)
        reason = "the entry \"" + entry + "\" is damaged: " + zip_file_strerror(file);
    zip_fclose(file);
    if (!complete)
        return std::nullopt;
    return bytes;
}

} // namespace tp::zip
