#pragma once
// The host's choosers as Qt dialogs: the URL picker and the file chooser are
// file dialogs rooted at the page's folder with the request's filters, the
// colour chooser is a colour dialog, and any other chooser (a control, a
// component) is a list to pick from or a name to type.

#include "platform/mfc/Display.h"

#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace tagprops::qt {

mfc::ChooserAnswer ChooseWithQt(const mfc::ChooserRequest& request, QWidget* parent,
                                const std::function<void(QDialog&)>& run);

// "Web pages|*.htm;*.html|All files|*.*" as Qt name filters:
// "Web pages (*.htm *.html)", "All files (*)".
QStringList NameFilters(const std::string& filter);

} // namespace tagprops::qt
