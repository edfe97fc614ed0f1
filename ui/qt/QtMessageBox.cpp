/*
 * Builds a QMessageBox from the model's request, lets the caller's run callback show it, and
 * translates the clicked button back to the Windows button id. The style supplies the icon, the
 * buttons and the default; a map from button to id carries the answer back. Closing without a
 * click still yields an id.
 */
#include "ui/qt/QtMessageBox.h"

#include "ui/qt/FontMapper.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <map>

namespace tagprops::qt {
namespace {

QMessageBox::Icon IconOf(UINT style) {
    // The mask strips the button and default bits, so MB_OK | MB_ICONINFORMATION is matched as
    // MB_ICONASTERISK, which has the same value.
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QAbstractButton* AddButton(QMessageBox& box, int id) {
    switch (id) {
    case IDOK:
        return box.addButton(QMessageBox::Ok);
    case IDCANCEL:
        return box.addButton(QMessageBox::Cancel);
    case IDYES:
        return box.addButton(QMessageBox::Yes);
    case IDNO:
        return box.addButton(QMessageBox::No);
    case IDABORT:
        return box.addButton(QMessageBox::Abort);
    case IDRETRY:
        return box.addButton(QMessageBox::Retry);
    case IDIGNORE:
        return box.addButton(QMessageBox::Ignore);
    case IDTRYAGAIN:
        // Qt has no standard button for this id or the next, so they are added by text. Their
        // shared role does not matter to the answer, which goes by the button itself.
        return box.addButton(QStringLiteral("&Try Again"), QMessageBox::AcceptRole);
    case IDCONTINUE:
        return box.addButton(QStringLiteral("&Continue"), QMessageBox::AcceptRole);
    default:
        return box.addButton(FromModel(mfc::ButtonName(id)), QMessageBox::AcceptRole);
    }
}

} // namespace

int ShowQtMessageBox(const mfc::MessageBoxRequest& request, QWidget* parent,
                     const std::function<void(QDialog&)>& run) {
    QMessageBox box(parent);
    box.setIcon(IconOf(request.style));
    box.setWindowTitle(FromModel(request.caption.empty() ? std::string("tagprops") : request.caption));
    // Messages quote markup ("<TABLE>"): never read them as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(FromModel(request.text));
    box.setWindowModality(Qt::ApplicationModal);

    std::map<QAbstractButton*, int> ids;
    const std::vector<int> buttons = mfc::MessageBoxButtons(request.style);
    const int defaultId = mfc::MessageBoxDefaultButton(request.style);
    QAbstractButton* escape = nullptr;
    for (int id : buttons) {
        QAbstractButton* button = AddButton(box, id);
        ids[button] = id;
        if (id == defaultId) {
            if (auto* push = qobject_cast<QPushButton*>(button)) {
                box.setDefaultButton(push);
            }
        }
        // Escape and the close box act as Cancel, or as OK when that is the only button. A Yes/No
        // box leaves escape null, and the choice to Qt.
        if (id == IDCANCEL || (buttons.size() == 1 && id == IDOK)) {
            escape = button;
        }
    }
    box.setEscapeButton(escape);
    run(box);
    // No clicked button, as after a plain reject, finds no entry. The answer is then IDCANCEL if
    // the box offers it, otherwise the default id, so a Yes/No box does not report a Cancel that
    // it never had.
    if (auto it = ids.find(box.clickedButton()); it != ids.end()) {
        return it->second;
    }
    for (int id : buttons) {
        if (id == IDCANCEL) {
            return IDCANCEL;
        }
    }
    return defaultId;
}

} // namespace tagprops::qt
