/*
 * Copies a list box's items and current row from the model into a QListWidget by LB_ messages, and
 * sends a person's change of row back through Deliver. SyncSelection has to follow a SyncContent
 * that rebuilt the list, because clearing the items loses Qt's current row.
 */
#include "ui/qt/ListBoxMirror.h"

#include "platform/mfc/Wnd.h"
#include "ui/qt/FontMapper.h"
#include "ui/qt/WindowMirror.h"

#include <QListWidget>

namespace tagprops::qt {
namespace {

std::string ItemText(HWND hWnd, int index) {
    const LRESULT length = ::SendMessage(hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // The model answers a bad index with a negative length, which becomes an empty text.
    if (length < 0) {
        return {};
    }
    // One byte more than the length makes room for the terminator that LB_GETTEXT writes; the
    // resize below drops it again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    ::SendMessage(hWnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace

ListBoxMirror::ListBoxMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent)
    : MirroredWindow(mirror, hWnd) {
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFocusPolicy(Qt::StrongFocus);
    list->setUniformItemSizes(true);
    QObject::connect(list, &QListWidget::currentRowChanged, list, [this](int row) {
        // Qt reports row -1 when the list loses its current item, which is not a choice.
        if (!AcceptsInput() || row < 0) {
            return;
        }
        const HWND hWnd = m_hWnd;
        Deliver([hWnd, row] { return mfc::ChooseItem(hWnd, row); });
    });
    SetWidget(list);
}

QListWidget* ListBoxMirror::List() const {
    return static_cast<QListWidget*>(m_widget.data());
}

void ListBoxMirror::SyncContent() {
    QListWidget* list = List();
    if (!list) {
        return;
    }
    const int count = std::max(0, static_cast<int>(::SendMessage(m_hWnd, LB_GETCOUNT, 0, 0)));
    // An unchanged list is left alone, since a rebuild would lose its scroll position and current
    // row.
    bool same = list->count() == count;
    for (int i = 0; same && i < count; ++i) {
        same = list->item(i)->text() == FromModel(ItemText(m_hWnd, i));
    }
    if (same) {
        return;
    }
    list->clear();
    for (int i = 0; i < count; ++i) {
        list->addItem(FromModel(ItemText(m_hWnd, i)));
    }
}

void ListBoxMirror::SyncSelection() {
    QListWidget* list = List();
    if (!list) {
        return;
    }
    const int current = static_cast<int>(::SendMessage(m_hWnd, LB_GETCURSEL, 0, 0));
    if (list->currentRow() != current) {
        list->setCurrentRow(current);
    }
    if (current < 0) {
        list->clearSelection();
    }
}

} // namespace tagprops::qt
