// The shared MIME database through Qt Core's QMimeDatabase. Only the file
// name's extension is looked at: the file named in a page need not exist.
#include "host/mime/MimeTypeDatabase.h"

#include <QMimeDatabase>
#include <QMimeType>
#include <QString>

namespace tp::mime {

namespace {
class QtDatabase final : public MimeTypeDatabase {
public:
    std::optional<MimeType> TypeForFileName(const std::string& fileName) override {
        const QMimeType type =
            m_database.mimeTypeForFile(QString::fromStdString(fileName), QMimeDatabase::MatchExtension);
        if (!type.isValid() || type.isDefault() || type.suffixes().isEmpty())
            return std::nullopt;
        MimeType result;
        result.name = type.name().toStdString();
        result.description = type.comment().toStdString();
        for (const QString& suffix : type.suffixes())
            result.suffixes.push_back(suffix.toStdString());
        return result;
    }

private:
    QMimeDatabase m_database;
};
} // namespace

MimeTypeDatabase& QtMimeTypeDatabase() {
    static QtDatabase database;
    return database;
}

} // namespace tp::mime
