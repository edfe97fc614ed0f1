/*
 * Turns a chooser request into a modal Qt dialog and the dialog's outcome into an answer.
 * ChooseWithQt picks the dialog by the request's kind; the chooser it calls reads its settings
 * from the request's string parameters, sets the dialog up and hands it to the caller's run
 * callback, which decides how it is shown. The result is read straight after run returns, so run
 * must not return before the dialog is finished. A dialog that was not accepted gives a
 * default-made answer; a choice goes through Picked.
 */
#include "ui/qt/QtChoosers.h"

#include "ui/qt/FontMapper.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace tagprops::qt {
namespace {

// A missing parameter reads as an empty string, so the choosers treat absent and empty alike and
// fall back to their own defaults.
std::string Parameter(const mfc::ChooserRequest& request, const char* name) {
    auto it = request.parameters.find(name);
    return it == request.parameters.end() ? std::string() : it->second;
}

// The flag has to be cleared here: the choosers return a default-made answer for a cancel, and
// this is what sets a real choice apart from it.
mfc::ChooserAnswer Picked(const QString& text) {
    mfc::ChooserAnswer answer;
    answer.cancelled = false;
    answer.text = ToModel(text);
    return answer;
}

// The url flag changes only the fallback title. Both kinds return the path as the dialog gives it,
// not made relative to the page's folder.
mfc::ChooserAnswer ChooseFile(const mfc::ChooserRequest& request, QWidget* parent,
                              const std::function<void(QDialog&)>& run, bool url) {
    QString directory = FromModel(Parameter(request, "directory"));
    if (directory.isEmpty() || !QDir(directory).exists()) {
        directory = QDir::currentPath();
    }
    const QString title = FromModel(Parameter(request, "title"));
    QFileDialog dialog(
        parent,
        title.isEmpty() ? (url ? QStringLiteral("Choose a URL") : QStringLiteral("Choose a File")) : title,
        directory);
    // Qt's own dialog: the same on every desktop, and usable offscreen.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Only the exact text "1" asks for saving. AnyFile then accepts a name that does not exist
    // yet, while opening demands an existing file.
    const bool save = Parameter(request, "save") == "1";
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(Parameter(request, "filter"));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
    }
    const QString initial = FromModel(Parameter(request, "initial"));
    // A relative URL names a file below the page's folder; a URL with a scheme names none.
    if (!initial.isEmpty() && !initial.contains(QStringLiteral("://"))) {
        // With directory /site and initial img/a.gif the dialog opens in /site/img with a.gif
        // selected. An absolute initial path stands on its own, as QFileInfo then ignores the
        // folder.
        const QFileInfo file(QDir(directory), initial);
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    }
    run(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return Picked(dialog.selectedFiles().front());
}

mfc::ChooserAnswer ChooseColor(const mfc::ChooserRequest& request, QWidget* parent,
                               const std::function<void(QDialog&)>& run) {
    QColorDialog dialog(parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    const QColor initial(FromModel(Parameter(request, "initial")));
    // QColor reads names as well as #RRGGBB. Text it cannot read, or none, leaves the dialog on
    // its own starting colour.
    if (initial.isValid()) {
        dialog.setCurrentColor(initial);
    }
    run(dialog);
    if (dialog.result() != QDialog::Accepted) {
        return {};
    }
    // The answer is in the form #RRGGBB in capitals, without alpha: an initial "red" accepted
    // unchanged comes back as #FF0000.
    return Picked(dialog.selectedColor().name(QColor::HexRgb).toUpper());
}

// Any other chooser: pick one of the request's items, or type a name.
mfc::ChooserAnswer ChooseItem(const mfc::ChooserRequest& request, QWidget* parent,
                              const std::function<void(QDialog&)>& run) {
    QDialog dialog(parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    const QString title = FromModel(Parameter(request, "title"));
    QString kind = FromModel(request.kind);
    // The check guards the index below, which an empty string does not allow. A kind "control"
    // gives the title "Choose a Control".
    if (!kind.isEmpty()) {
        kind[0] = kind[0].toUpper();
    }
    dialog.setWindowTitle(title.isEmpty() ? QStringLiteral("Choose a %1").arg(kind) : title);
    auto* layout = new QVBoxLayout(&dialog);
    const QString prompt = FromModel(Parameter(request, "prompt"));
    layout->addWidget(new QLabel(prompt.isEmpty() ? QStringLiteral("&Name:") : prompt, &dialog));
    auto* name = new QLineEdit(FromModel(Parameter(request, "initial")), &dialog);
    layout->addWidget(name);
    const QStringList items = FromModel(Parameter(request, "items")).split(QChar('\n'), Qt::SkipEmptyParts);
    if (!items.isEmpty()) {
        auto* list = new QListWidget(&dialog);
        list->addItems(items);
        layout->addWidget(list);
        // The list only fills in the name box, and the answer is read from that box alone, so a
        // picked item can still be edited before OK.
        QObject::connect(list, &QListWidget::currentTextChanged, name, &QLineEdit::setText);
        QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    run(dialog);
    // OK with a blank name counts as a cancel, so callers do not get an empty choice.
    if (dialog.result() != QDialog::Accepted || name->text().trimmed().isEmpty()) {
        return {};
    }
    return Picked(name->text().trimmed());
}

} // namespace

QStringList NameFilters(const std::string& filter) {
    const QStringList parts = FromModel(filter).split(QChar('|'));
    QStringList filters;
    // Labels and patterns alternate, so the loop takes them in pairs and drops a label without a
    // pattern: "A|*.a|B" has three parts and yields only "A (*.a)". An empty filter splits into
    // one part and yields an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QChar(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            // On Qt's side "*.*" would demand a dot in the name, so it becomes "*" to let names
            // without an extension through.
            if (pattern == QStringLiteral("*.*")) {
                pattern = QStringLiteral("*");
            }
        }
        filters.push_back(QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.join(QChar(' '))));
    }
    return filters;
}

mfc::ChooserAnswer ChooseWithQt(const mfc::ChooserRequest& request, QWidget* parent,
                                const std::function<void(QDialog&)>& run) {
    if (request.kind == "url") {
        return ChooseFile(request, parent, run, true);
    }
    if (request.kind == "file") {
        return ChooseFile(request, parent, run, false);
    }
    if (request.kind == "color") {
        return ChooseColor(request, parent, run);
    }
    return ChooseItem(request, parent, run);
}

} // namespace tagprops::qt
