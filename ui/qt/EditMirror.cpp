/*
 * Keeps a QLineEdit or QPlainTextEdit in step with a model edit control. A person's change goes
 * through OnEdited(), which converts it to the model's line breaks and UTF-8 and delivers it as
 * typing; AfterInput() then shows the text and styles the model ended up with. m_typing spans that
 * time and stops SyncText() and SyncSelection() from touching the widget. EditSelection() is
 * shared with the combo box, whose edit part needs the same conversion of offsets.
 */
#include "ui/qt/EditMirror.h"

#include "platform/mfc/Wnd.h"
#include "ui/qt/FontMapper.h"
#include "ui/qt/WindowMirror.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextCursor>
#include <algorithm>

namespace tagprops::qt {
namespace {

// Decodes the first bytes and counts the resulting UTF-16 units. In "aéb", 4 bytes long, offset 3
// covers "aé" and gives position 2. Offsets outside the text are clamped to its ends.
int QtPosition(const QString& text, int bytes) {
    const QByteArray utf8 = text.toUtf8();
    bytes = std::clamp(bytes, 0, static_cast<int>(utf8.size()));
    return static_cast<int>(QString::fromUtf8(utf8.left(bytes)).size());
}

} // namespace

std::pair<int, int> EditSelection(HWND hEdit, const QString& text) {
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessage(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {QtPosition(text, static_cast<int>(start)), QtPosition(text, static_cast<int>(end))};
}

// The kind of widget is settled here once; the casts in the other methods rely on m_multiLine
// never changing afterwards.
EditMirror::EditMirror(WindowMirror& mirror, HWND hWnd, QWidget* parent)
    : MirroredWindow(mirror, hWnd), m_multiLine((Style() & ES_MULTILINE) != 0) {
    if (m_multiLine) {
        auto* editor = new QPlainTextEdit(parent);
        editor->setTabChangesFocus(true);
        editor->setLineWrapMode((Style() & WS_HSCROLL) ? QPlainTextEdit::NoWrap
                                                       : QPlainTextEdit::WidgetWidth);
        // Unlike QLineEdit's textEdited, textChanged also fires for setPlainText(), so OnEdited()
        // is entered for the mirror's own updates of this editor too.
        QObject::connect(editor, &QPlainTextEdit::textChanged, editor,
                         [this, editor] { OnEdited(editor->toPlainText()); });
        SetWidget(editor);
        return;
    }
    auto* line = new QLineEdit(parent);
    QObject::connect(line, &QLineEdit::textEdited, line, [this](const QString& text) { OnEdited(text); });
    SetWidget(line);
}

QString EditMirror::WidgetText() const {
    if (!m_widget) {
        return {};
    }
    if (m_multiLine) {
        return static_cast<QPlainTextEdit*>(m_widget.data())->toPlainText();
    }
    return static_cast<QLineEdit*>(m_widget.data())->text();
}

void EditMirror::OnEdited(const QString& text) {
    if (!AcceptsInput()) {
        return;
    }
    const HWND hWnd = m_hWnd;
    // Windows keeps line breaks of a multi-line edit as CR LF.
    QString modelText = text;
    if (m_multiLine) {
        // Existing CR LF pairs are reduced to LF first; otherwise the second replacement would
        // turn them into CR CR LF.
        modelText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QChar('\n'), QStringLiteral("\r\n"));
    }
    const std::string typed = ToModel(modelText);
    m_typing = true;
    Deliver([hWnd, typed] { return mfc::TypeText(hWnd, typed); });
}

void EditMirror::AfterInput() {
    // Must precede SyncText(), which does nothing while the flag is set.
    m_typing = false;
    if (m_dead) {
        return;
    }
    WindowMirror::ApplyScope scope(m_mirror);
    SyncText();
    SyncStyleDetails();
    SyncVisibility();
}

void EditMirror::SyncText() {
    if (!m_widget || m_typing) {
        return;
    }
    QString text = Text();
    if (m_multiLine) {
        // toPlainText() separates lines with LF, so without this a text with line breaks would
        // never compare equal and would be set again at each sync.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    // Setting an equal text would still lose the cursor and selection.
    if (text == WidgetText()) {
        return;
    }
    if (m_multiLine) {
        static_cast<QPlainTextEdit*>(m_widget.data())->setPlainText(text);
        return;
    }
    auto* line = static_cast<QLineEdit*>(m_widget.data());
    const int cursor = line->cursorPosition();
    line->setText(text);
    // The model changed what the person typed (a limit, a case style): keep the cursor near where it was.
    if (line->hasFocus()) {
        line->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
    } else {
        line->setCursorPosition(0);
    }
}

void EditMirror::SyncSelection() {
    if (!m_widget || m_typing) {
        return;
    }
    const QString text = WidgetText();
    auto [start, end] = EditSelection(m_hWnd, Text());
    start = std::min(start, static_cast<int>(text.size()));
    end = std::min(end, static_cast<int>(text.size()));
    if (m_multiLine) {
        auto* editor = static_cast<QPlainTextEdit*>(m_widget.data());
        QTextCursor cursor = editor->textCursor();
        // The first call places cursor and anchor at the start; the second moves only the cursor,
        // so the selection runs from start to end.
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        return;
    }
    auto* line = static_cast<QLineEdit*>(m_widget.data());
    if (start == end) {
        // setCursorPosition() also drops a selection, so it is needed when text is selected even
        // if the cursor is already at the end position.
        if (line->hasSelectedText() || line->cursorPosition() != end) {
            line->setCursorPosition(end);
        }
        return;
    }
    line->setSelection(start, end - start);
}

void EditMirror::SyncStyleDetails() {
    if (!m_widget) {
        return;
    }
    const DWORD style = Style();
    const bool readOnly = (style & ES_READONLY) != 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    if (style & ES_CENTER) {
        alignment = Qt::AlignHCenter;
    } else if (style & ES_RIGHT) {
        alignment = Qt::AlignRight;
    }
    if (m_multiLine) {
        auto* editor = static_cast<QPlainTextEdit*>(m_widget.data());
        editor->setReadOnly(readOnly);
        return;
    }
    // Each input ends here, so change only what differs: QLineEdit's setMaxLength
    // and setEchoMode set the text again, which drops the selection that the
    // model just made (a refused value is selected, so that typing replaces it).
    auto* line = static_cast<QLineEdit*>(m_widget.data());
    line->setReadOnly(readOnly);
    const QLineEdit::EchoMode echo = (style & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal;
    if (line->echoMode() != echo) {
        line->setEchoMode(echo);
    }
    line->setAlignment(alignment | Qt::AlignVCenter);
    // Installed once and owned by the line edit. The pattern also matches an empty text, so the
    // field can be cleared.
    if ((style & ES_NUMBER) && !line->validator()) {
        line->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), line));
    } else if (!(style & ES_NUMBER) && line->validator()) {
        line->setValidator(nullptr);
    }
    const int limit = static_cast<int>(::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0));
    // A limit of zero or less, or one above 32767, becomes 32767, which is QLineEdit's own
    // default.
    int maxLength = limit > 0 ? std::min(limit, 32767) : 32767;
    // Text cut to the limit in bytes may still be longer in characters: the model decides.
    if (maxLength < static_cast<int>(line->text().size())) {
        // setMaxLength() truncates the text already shown: with a limit of 10 and 12 characters in
        // the line, it would cut off two that the model still holds.
        maxLength = 32767;
    }
    if (line->maxLength() != maxLength) {
        line->setMaxLength(maxLength);
    }
}

} // namespace tagprops::qt
