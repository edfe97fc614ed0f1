/*
 * Decides which MIME database callers get: the one last put in by SetMimeTypeDatabase, or else a
 * built-in one chosen at compile time.
 */
#include "host/mime/MimeTypeDatabase.h"

namespace tp::mime {

#ifdef TAGPROPS_HAVE_QT_MIME
MimeTypeDatabase& QtMimeTypeDatabase();
#else
namespace {
class NoMimeTypes final : public MimeTypeDatabase {
public:
    std::vector<MimeType> TypesForFileName(const std::string&) override { return {}; }
};
} // namespace
#endif

namespace {
// Not owned: nothing here deletes it, so a database put in must outlive its use.
MimeTypeDatabase* g_database = nullptr;

MimeTypeDatabase& BuiltIn() {
#ifdef TAGPROPS_HAVE_QT_MIME
    return QtMimeTypeDatabase();
#else
    // Static, so the returned reference stays valid after the call.
    static NoMimeTypes none;
    return none;
#endif
}
} // namespace

MimeTypeDatabase& GetMimeTypeDatabase() {
    return g_database ? *g_database : BuiltIn();
}

void SetMimeTypeDatabase(MimeTypeDatabase* database) {
    g_database = database;
}

} // namespace tp::mime
