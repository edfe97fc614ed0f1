#include "host/zip/ZipReader.h"

#include <zip.h>

namespace tp::zip {

struct ZipReader::Archive {
    zip_t* handle = nullptr;
};

ZipReader::ZipReader(const std::filesystem::path& path) {
    int error = 0;
    // ZIP_CHECKCONS: an archive whose central directory disagrees with its
    // local headers is refused rather than read half right.
    zip_t* handle = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (handle == nullptr)
        return;
    m_archive = new Archive{handle};
}

ZipReader::~ZipReader() {
    if (m_archive == nullptr)
        return;
    zip_discard(m_archive->handle);
    delete m_archive;
}

std::vector<std::string> ZipReader::EntryNames() const {
    std::vector<std::string> names;
    if (m_archive == nullptr)
        return names;
    const zip_int64_t count = zip_get_num_entries(m_archive->handle, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(m_archive->handle, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (name != nullptr)
            names.emplace_back(name);
    }
    return names;
}

std::optional<std::vector<std::uint8_t>> ZipReader::Read(const std::string& name,
                                                         std::size_t maxBytes) const {
    if (m_archive == nullptr)
        return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_archive->handle, name.c_str(), ZIP_FL_ENC_RAW, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > maxBytes)
        return std::nullopt;
    zip_file_t* file = zip_fopen_index(m_archive->handle, stat.index, 0);
    if (file == nullptr)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
    zip_int64_t done = 0;
    while (done < static_cast<zip_int64_t>(bytes.size())) {
        const zip_int64_t got =
            zip_fread(file, bytes.data() + done, bytes.size() - static_cast<std::size_t>(done));
        if (got <= 0)
            break;
        done += got;
    }
    // libzip checks the CRC when the last byte is read; a short or failed read
    // (or a mismatch reported by close) means the entry is damaged.
    const bool complete = done == static_cast<zip_int64_t>(bytes.size());
    const bool closed = zip_fclose(file) == 0;
    if (!complete || !closed)
        return std::nullopt;
    return bytes;
}

} // namespace tp::zip
