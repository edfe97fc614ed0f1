#pragma once
// The system's shared MIME database as the editor sees it: the type of a file
// by its name, with the type's description and file-name extensions. Built
// with Qt Core, the database is Qt's QMimeDatabase (the freedesktop.org shared
// MIME info); built without Qt, it knows no types. Tests may put their own in.

#include <string>
#include <vector>

namespace tp::mime {

struct MimeType {
    std::string name;                  // "audio/mpeg"
    std::string description;           // "MP3 audio"
    std::vector<std::string> suffixes; // "mp3", "mpga" (without "*.")
};

class MimeTypeDatabase {
public:
    virtual ~MimeTypeDatabase() = default;
    // The types a file name stands for by its extension, the best match first;
    // none when it is not known.
    virtual std::vector<MimeType> TypesForFileName(const std::string& fileName) = 0;
};

// The database in use; never null.
MimeTypeDatabase& GetMimeTypeDatabase();
// Puts another database in use (nullptr: the built-in one again).
void SetMimeTypeDatabase(MimeTypeDatabase* database);

} // namespace tp::mime
