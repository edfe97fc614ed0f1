#include "ui/qt/QtImageFileReader.h"

#include <QImageReader>
#include <QSize>
#include <QString>

namespace tp::qt {

std::optional<tp::design::ImageSize> ReadImageFileSizeWithQt(const std::filesystem::path& file) {
    QImageReader reader(QString::fromStdString(file.string()));
    // size() asks the format's handler for the header's size; an SVG answers
    // with its default size. Nothing is decoded.
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return tp::design::ImageSize{size.width(), size.height()};
}

} // namespace tp::qt
