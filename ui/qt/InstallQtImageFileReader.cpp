// Kept apart from the reader itself: the image reader module (ui/qt/module)
// is built from the reader alone and knows nothing of the design view.
#include "host/design/ImageSize.h"
#include "ui/qt/QtImageFileReader.h"

namespace tp::qt {

void InstallQtImageFileReader() {
    tp::design::SetImageFileReader(&ReadImageFileSizeWithQt);
}

} // namespace tp::qt
