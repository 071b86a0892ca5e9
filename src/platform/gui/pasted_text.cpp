// Pastes routed to a box's typing rule (see pasted_text.h).
#include "platform/gui/pasted_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace kovel {

QString pastedText(const QString& text)
{
    QString r = text;
    // Replaced one for one, so the length and every position stay the same: "12", tab, "34"
    // becomes "12 34". Line breaks are left alone. RutaPegado does not call this; it hands the
    // text on as it came.
    for (QChar& c : r)
        if (c == QLatin1Char('\t') || c == QChar(0x00A0)) c = QLatin1Char(' ');
    return r;
}

namespace {

// The Paste entry of a line edit's standard menu: its text is the line
// edit's own "&Paste", in the user's language, and may be followed by its
// keys after a tab.
QAction* accionPegar(QMenu* menu)
{
    const QString pegar = QCoreApplication::translate("QLineEdit", "&Paste");
    // Only the part before the tab is compared, so "&Paste" followed by a tab and "Ctrl+V" still
    // matches. With no match the menu opens with its entries unchanged.
    for (QAction* a : menu->actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0) == pegar) return a;
    return nullptr;
}

class RutaPegado : public QObject {
public:
    RutaPegado(QLineEdit* edit, std::function<void(const QString&)> type)
        : QObject(edit), m_edit(edit), m_type(std::move(type))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A read-only or disabled box keeps Qt's own handling of all these events.
        if (watched != m_edit || m_edit->isReadOnly() || !m_edit->isEnabled()) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                pegar(QClipboard::Clipboard);
                // Taken even when the clipboard held no text, so the box's own paste never runs
                // after this one.
                return true;
            }
            return false;
        case QEvent::ContextMenu: {
            auto* e = static_cast<QContextMenuEvent*>(event);
            QMenu* menu = m_edit->createStandardContextMenu();
            if (!menu) return true;
            // The menu's Paste is the box's own paste: it types instead.
            if (QAction* pegado = accionPegar(menu)) {
                // Without this the line edit's own slot would insert the text as well, and it
                // would arrive twice.
                QObject::disconnect(pegado, &QAction::triggered, nullptr, nullptr);
                QPointer<RutaPegado> yo = this;
                connect(pegado, &QAction::triggered, this, [yo] {
                    if (yo) yo->pegar(QClipboard::Clipboard);
                });
            }
            // popup() returns while the menu is still open, so the menu has to delete itself on
            // closing.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(e->globalPos());
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            // Text dragged from the box itself is left to the line edit, as is a drop without
            // text.
            if (e->source() == m_edit || !e->mimeData() || !e->mimeData()->hasText()) return false;
            const QString texto = e->mimeData()->text();
            // The box forgets the drag it was showing, then types at the
            // place the text was dropped.
            QDragLeaveEvent salida;
            QCoreApplication::sendEvent(m_edit, &salida);
            m_edit->deselect();
            m_edit->setCursorPosition(m_edit->cursorPositionAt(e->position().toPoint()));
            m_type(texto);
            // Reported as a copy, so that a source offering to move its text does not remove it.
            e->setDropAction(Qt::CopyAction);
            e->accept();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            QClipboard* portapapeles = QGuiApplication::clipboard();
            // Only platforms with a primary selection, such as X11, paste on the middle button;
            // elsewhere the release goes on to the box.
            if (e->button() != Qt::MiddleButton || !portapapeles || !portapapeles->supportsSelection()) return false;
            // With the selection dropped, the pasted text goes in at the cursor instead of
            // replacing what was selected.
            m_edit->deselect();
            pegar(QClipboard::Selection);
            return true;
        }
        default:
            return false;
        }
    }

private:
    void pegar(QClipboard::Mode modo)
    {
        QClipboard* portapapeles = QGuiApplication::clipboard();
        if (!portapapeles) return;
        const QString texto = portapapeles->text(modo);
        // A clipboard holding only a picture gives an empty string, and the typing rule is then
        // not called.
        if (!texto.isEmpty()) m_type(texto);
    }

    QLineEdit* m_edit;
    std::function<void(const QString&)> m_type;
};

} // namespace

void routePastes(QLineEdit* edit, std::function<void(const QString&)> type)
{
    // The filter installs itself and has the box as its parent, which deletes it; nothing else
    // needs to keep the pointer.
    if (edit) new RutaPegado(edit, std::move(type));
}

} // namespace kovel
