// The shared MIME database through Qt Core's QMimeDatabase. Only the file
// name is looked at (its glob patterns): the file named in a page need not exist.
#include "host/mime/MimeTypeDatabase.h"

#include <QMimeDatabase>
#include <QMimeType>
#include <QString>

namespace tp::mime {

namespace {
class QtDatabase final : public MimeTypeDatabase {
public:
    std::vector<MimeType> TypesForFileName(const std::string& fileName) override {
        std::vector<MimeType> types;
        for (const QMimeType& type : m_database.mimeTypesForFileName(QString::fromStdString(fileName))) {
            if (!type.isValid() || type.isDefault() || type.suffixes().isEmpty())
                continue;
            MimeType result;
            result.name = type.name().toStdString();
            result.description = type.comment().toStdString();
            for (const QString& suffix : type.suffixes())
                result.suffixes.push_back(suffix.toStdString());
            types.push_back(std::move(result));
        }
        return types;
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
