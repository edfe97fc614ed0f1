/*
 * Presents a model combo box as a QComboBox and turns what a person does in it into messages to
 * the model. The Sync methods read the model with CB_ messages and change the widget only where it
 * differs. The other way, OnActivated, OnTyped and the two popup handlers check AcceptsInput() and
 * pass a lambda to Deliver(), and AfterInput() then brings list, selection, text and style back in
 * line. m_typing, set before typed text is delivered and cleared in AfterInput(), holds back the
 * syncs that would overwrite the line edit meanwhile. The model's edit child has no widget, so its
 * part forwards to the combo box.
 */
#include "ui/qt/ComboBoxMirror.h"

#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Wnd.h"
#include "ui/qt/EditMirror.h"
#include "ui/qt/FontMapper.h"
#include "ui/qt/WindowMirror.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <functional>

namespace tagprops::qt {
namespace {

class ComboWidget : public QComboBox {
public:
    ComboWidget(QWidget* parent, std::function<void()> onShow, std::function<void()> onHide)
        : QComboBox(parent), m_onShow(std::move(onShow)), m_onHide(std::move(onHide)) {}

    void showPopup() override {
        // The callback comes before Qt lays out the popup, so items the model has added by then
        // are in the list that opens.
        m_onShow();
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        m_onHide();
    }

private:
    std::function<void()> m_onShow;
    std::function<void()> m_onHide;
};

// The edit part of a drop-down combo box: drawn by the combo box's line edit.
class ComboEditPart : public MirroredWindow {
public:
    ComboEditPart(WindowMirror& mirror, HWND hWnd, ComboBoxMirror& combo)
        : MirroredWindow(mirror, hWnd), m_combo(combo) {}

    // The part has no widget, so focus on the model's edit child means focus on the whole combo
    // box.
    QWidget* FocusWidget() const override { return m_combo.Widget(); }
    void AfterInput() override { m_combo.SyncEditPart(); }

protected:
    void SyncText() override { m_combo.SyncEditPart(); }
    void SyncSelection() override { m_combo.SyncEditPart(); }
    void SyncStyleDetails() override { m_combo.SyncEditPart(); }
    // Geometry and visibility have nothing to act on here: the QComboBox places and shows its own
    // line edit.
    void SyncGeometry() override {}
    void SyncVisibility() override {}

private:
    // Must outlive this part, because the overrides call into it.
    ComboBoxMirror& m_combo;
};

// Qt's own accessible combo box gives its line edit's text as its value (and,
// on Unix, as its name): a masked one would hand the password to assistive
// technology. While masked it answers its label and the bullets instead.
class MaskedComboAccessible : public QAccessibleWidget {
public:
    explicit MaskedComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        auto* combo = static_cast<QComboBox*>(widget());
        if (t == QAccessible::Name) {
            return combo->accessibleName();
        }
        if (t == QAccessible::Value) {
            // displayText() is what the line edit draws, so in Password echo mode it holds mask
            // characters where text() would hold the password.
            return combo->lineEdit() ? combo->lineEdit()->displayText() : QString();
        }
        return QAccessibleWidget::text(t);
    }
};

// Returning null lets Qt go on to its other factories, so unmasked combo boxes and all other
// objects keep their usual interface.
QAccessibleInterface* MaskedComboFactory(const QString&, QObject* object) {
    auto* combo = qobject_cast<QComboBox*>(object);
    if (!combo || !combo->lineEdit() || combo->lineEdit()->echoMode() != QLineEdit::Password) {
        return nullptr;
    }
    return new MaskedComboAccessible(combo);
}

// The combo box's accessible interface is made again for its new echo mode.
void RenewAccessible(QComboBox* combo) {
    // The static's initializer runs once, so the factory is installed at the first change of echo
    // mode and not again for later combo boxes.
    static const bool installed = [] {
        QAccessible::installFactory(&MaskedComboFactory);
        return true;
    }();
    (void)installed;
    // Qt caches the interface per object, so a factory's choice sticks until the entry is deleted.
    // The next query asks the factories again.
    if (QAccessibleInterface* current = QAccessible::queryAccessibleInterface(combo)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
}

std::string ItemText(HWND hWnd, int index) {
    const LRESULT length = ::SendMessage(hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // CB_ERR is negative, so an index the list does not have ends here as an empty string.
    if (length < 0) {
        return {};
    }
    // CB_GETLBTEXT also writes a terminating null, which the length leaves out: "Red" has length
    // 3, needs 4 bytes and is cut back to 3 below.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    ::SendMessage(hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace

ComboBoxMirror::ComboBoxMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent)
    : MirroredWindow(mirror, hWnd) {
    auto* combo = new ComboWidget(
        parent, [this] { OnPopupShown(); }, [this] { OnPopupHidden(); });
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(12);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(1);
    // activated is emitted for a person's choice only, not for setCurrentIndex(), so syncing the
    // selection does not come back as input.
    QObject::connect(combo, &QComboBox::activated, combo, [this](int index) { OnActivated(index); });
    SetWidget(combo);
    // Must follow SetWidget(), since Combo() reads m_widget and a null widget would make this call
    // do nothing.
    SyncStyleDetails();
}

QComboBox* ComboBoxMirror::Combo() const {
    return static_cast<QComboBox*>(m_widget.data());
}

bool ComboBoxMirror::IsEditable() const {
    // The type is a number within the mask, not a set of flags: CBS_SIMPLE is 1, CBS_DROPDOWN 2
    // and CBS_DROPDOWNLIST 3, so it has to be compared whole.
    return (Style() & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
}

std::unique_ptr<MirroredWindow> ComboBoxMirror::MakeChildPart(HWND child) {
    if (mfc::WindowClassName(child) != mfc::kEditClass) {
        return nullptr;
    }
    return std::make_unique<ComboEditPart>(m_mirror, child, *this);
}

void ComboBoxMirror::SyncStyleDetails() {
    QComboBox* combo = Combo();
    if (!combo) {
        return;
    }
    const bool editable = IsEditable();
    // setEditable(true) makes a new line edit with a completer of its own. The completer is
    // removed and the signal connected each time the combo box becomes editable, and only then, or
    // one keystroke would reach OnTyped twice.
    if (combo->isEditable() != editable) {
        combo->setEditable(editable);
        if (editable) {
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                             [this](const QString& text) { OnTyped(text); });
        }
    }
    if (editable) {
        SyncEditPartStyle();
    }
}

// Takes position and width from the model but caps the height at Qt's size hint: a model rectangle
// 120 high with a hint of 24 gives 24, while one of 20 stays 20.
void ComboBoxMirror::SyncGeometry() {
    QComboBox* combo = Combo();
    if (!combo) {
        return;
    }
    const QRect model = ModelRect();
    MirroredWindow* parent = m_mirror.Find(::GetParent(m_hWnd));
    QRect r = parent ? parent->MapChildRect(model) : model;
    // The model's rectangle holds the dropped list too; a closed combo box is one line high.
    r.setHeight(std::min(r.height(), combo->sizeHint().height()));
    combo->setGeometry(r);
}

void ComboBoxMirror::SyncContent() {
    QComboBox* combo = Combo();
    if (!combo) {
        return;
    }
    // A failed CB_GETCOUNT answers -1, which becomes an empty list and keeps reserve() from
    // getting a negative size.
    const int count = std::max(0, static_cast<int>(::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0)));
    QStringList items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        items.push_back(FromModel(ItemText(m_hWnd, i)));
    }
    // An unchanged list is left alone, because refilling it would reset the current item and the
    // line edit.
    bool same = combo->count() == count;
    for (int i = 0; same && i < count; ++i) {
        same = combo->itemText(i) == items[i];
    }
    if (same) {
        return;
    }
    // clear() empties the line edit, and adding items to an empty combo box selects the first one
    // and writes its text there, so the text is saved here and put back afterwards.
    const QString text = IsEditable() ? combo->lineEdit()->text() : QString();
    combo->clear();
    combo->addItems(items);
    ShowSwatches();
    if (IsEditable()) {
        combo->lineEdit()->setText(text);
    }
}

void ComboBoxMirror::ShowSwatches() {
    QComboBox* combo = Combo();
    // Only a combo box whose window object implements the interface has swatches; for any other,
    // or for a handle without a permanent object, the cast gives null.
    const auto* swatches = dynamic_cast<const mfc::IItemSwatches*>(CWnd::FromHandlePermanent(m_hWnd));
    if (!combo || !swatches) {
        return;
    }
    // Leaves a little room in the row but never goes below 8 pixels: a font height of 17 gives 13,
    // a height of 10 gives 8.
    const int side = std::max(8, combo->fontMetrics().height() - 4);
    combo->setIconSize(QSize(side, side));
    for (int i = 0; i < combo->count(); ++i) {
        COLORREF color = 0;
        if (!swatches->ItemSwatch(i, &color)) {
            continue;
        }
        QPixmap swatch(side, side);
        swatch.fill(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
        QPainter painter(&swatch);
        painter.setPen(combo->palette().color(QPalette::WindowText));
        // A one-pixel outline covers one pixel more than the given width, so side - 1 keeps the
        // frame inside: with side 13 it runs from 0 to 12.
        painter.drawRect(0, 0, side - 1, side - 1);
        combo->setItemIcon(i, QIcon(swatch));
    }
}

void ComboBoxMirror::SyncSelection() {
    QComboBox* combo = Combo();
    // While typed text is on its way, setCurrentIndex() would replace it with an item's text.
    if (!combo || m_typing) {
        return;
    }
    // CB_ERR, the answer when nothing is selected, is -1, which is also Qt's index for no current
    // item.
    const int current = static_cast<int>(::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0));
    if (combo->currentIndex() != current) {
        combo->setCurrentIndex(current);
    }
    // Selecting an item rewrites Qt's line edit; the model's edit part says what it holds.
    SyncEditPart();
}

void ComboBoxMirror::SyncText() {
    SyncEditPart();
}

void ComboBoxMirror::SyncEditPart() {
    QComboBox* combo = Combo();
    if (!combo || m_typing || m_dead || !IsEditable() || !combo->lineEdit()) {
        return;
    }
    WindowMirror::ApplyScope scope(m_mirror);
    QLineEdit* line = combo->lineEdit();
    const QString text = Text();
    if (line->text() != text) {
        // With focus the cursor stays put as far as the new text allows: at 5 in a text cut to 3
        // characters it goes to 3. Without focus it goes to 0, so the start of the text shows.
        const int cursor = line->cursorPosition();
        line->setText(text);
        line->setCursorPosition(line->hasFocus() ? std::min(cursor, static_cast<int>(text.size())) : 0);
    }
    if (HWND edit = ::GetDlgItem(m_hWnd, IDC_COMBO_EDIT); edit && line->hasFocus()) {
        auto [start, end] = EditSelection(edit, text);
        // An empty selection is not applied, which leaves the cursor where the person has it.
        if (start != end) {
            line->setSelection(start, end - start);
        }
    }
    SyncEditPartStyle();
}

void ComboBoxMirror::SyncEditPartStyle() {
    QLineEdit* line = Combo() ? Combo()->lineEdit() : nullptr;
    if (!line) {
        return;
    }
    HWND edit = ::GetDlgItem(m_hWnd, IDC_COMBO_EDIT);
    // Without an edit child the style counts as 0, which makes the line edit writable and
    // unmasked.
    const DWORD editStyle = edit ? static_cast<DWORD>(::GetWindowLong(edit, GWL_STYLE)) : 0;
    line->setReadOnly((editStyle & ES_READONLY) != 0);
    // A masked edit part (EM_SETPASSWORDCHAR) shows bullets; what is typed still reaches the model.
    const QLineEdit::EchoMode echo = (editStyle & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal;
    if (line->echoMode() != echo) {
        line->setEchoMode(echo);
        // Has to come after setEchoMode(), because MaskedComboFactory decides by the line edit's
        // current mode.
        RenewAccessible(Combo());
    }
}

void ComboBoxMirror::AfterInput() {
    // Cleared before anything else, since SyncEditPart() returns at once while it is set.
    m_typing = false;
    if (m_dead) {
        return;
    }
    WindowMirror::ApplyScope scope(m_mirror);
    // The list comes first, because the model's selected index below refers to the model's current
    // items.
    SyncContent();
    QComboBox* combo = Combo();
    const int current = static_cast<int>(::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0));
    if (combo && combo->currentIndex() != current) {
        QLineEdit* line = combo->lineEdit();
        // setCurrentIndex() writes the item's text into the line edit and moves the cursor, so the
        // model's text and the old cursor position are restored after it.
        const int cursor = line ? line->cursorPosition() : 0;
        combo->setCurrentIndex(current);
        if (line) {
            line->setText(Text());
            line->setCursorPosition(std::min(cursor, static_cast<int>(line->text().size())));
        }
    }
    SyncEditPart();
    SyncStyleDetails();
    SyncVisibility();
}

void ComboBoxMirror::OnActivated(int index) {
    if (!AcceptsInput()) {
        return;
    }
    // Set before delivery, so that the timer started by OnPopupHidden() finds the pick and does
    // not cancel it.
    m_picked = true;
    const HWND hWnd = m_hWnd;
    Deliver([hWnd, index] { return mfc::ChooseItem(hWnd, index); });
}

void ComboBoxMirror::OnTyped(const QString& text) {
    if (!AcceptsInput()) {
        return;
    }
    const HWND hWnd = m_hWnd;
    const std::string typed = ToModel(text);
    // Set only once the input is accepted, as AfterInput() is what clears it; left set, it would
    // stop the text and selection syncs.
    m_typing = true;
    Deliver([hWnd, typed] { return mfc::TypeText(hWnd, typed); });
}

void ComboBoxMirror::OnPopupShown() {
    if (!AcceptsInput()) {
        return;
    }
    // Forgets the pick from an earlier opening, which would otherwise keep a cancelled list from
    // being closed in the model.
    m_picked = false;
    const HWND hWnd = m_hWnd;
    // The list drops as a person opens it: the combo box may fill it now.
    Deliver([hWnd] {
        ::SetFocus(hWnd);
        // Handlers run by the focus change may destroy the window.
        if (::IsWindow(hWnd)) {
            ::SendMessage(hWnd, CB_SHOWDROPDOWN, TRUE, 0);
        }
        return mfc::InputResult::Ok();
    });
}

void ComboBoxMirror::OnPopupHidden() {
    if (!AcceptsInput()) {
        return;
    }
    // Qt tells about the pick after it closed the list: wait for it, then close
    // the model's list only when nothing was picked.
    QPointer<QWidget> widget = m_widget;
    const HWND hWnd = m_hWnd;
    // A zero timer fires once control is back in the event loop, after Qt has emitted activated.
    // With the widget as context it is dropped if the widget is destroyed first.
    QTimer::singleShot(0, m_widget, [this, widget, hWnd] {
        if (!widget || m_dead || m_picked || !::IsWindow(hWnd) ||
            !::SendMessage(hWnd, CB_GETDROPPEDSTATE, 0, 0)) {
            return;
        }
        Deliver([hWnd] {
            if (HWND parent = ::GetParent(hWnd)) {
                ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hWnd), CBN_SELENDCANCEL),
                              reinterpret_cast<LPARAM>(hWnd));
            }
            // The parent's handler for the cancel notice may have destroyed the combo box.
            if (::IsWindow(hWnd)) {
                ::SendMessage(hWnd, CB_SHOWDROPDOWN, FALSE, 0);
            }
            return mfc::InputResult::Ok();
        });
    });
}

} // namespace tagprops::qt
