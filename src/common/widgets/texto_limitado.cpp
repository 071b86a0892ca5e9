// The maximum length of a multi-line text box (see texto_limitado.h).
//
// The document reports each edit (where, how much removed, how much added)
// before the box tells its own listeners that the text changed; the excess
// is taken then from the end of what that edit added, joined to the edit's
// undo step, so that one undo takes back the paste as the user saw it.
#include "common/widgets/texto_limitado.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace kovel::controls {

namespace {

class TextLimit : public QObject {
public:
    TextLimit(QPlainTextEdit* box, int maxCharacters) : QObject(box), m_box(box), m_max(maxCharacters)
    {
        QTextDocument* doc = box->document();
        // Edits made before the limit was set (the text the program loaded)
        // are not the user's: only later ones are cut.
        m_length = length();
        connect(doc, &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
            // Only noted here: the document is still inside its edit.
            m_position = position;
            m_added = added;
            m_before = m_length;
            m_removed = removed;
        });
        connect(doc, &QTextDocument::contentsChanged, this, [this] { apply(); });
    }

private:
    int length() const { return m_box->document()->characterCount() - 1; }

    void apply()
    {
        const int now = length();
        const int excess = now - std::max(m_max, m_before - m_removed);
        if (excess > 0 && m_added > 0 && !m_cutting) {
            // What the edit added that does not fit, from its end: never more
            // than it added, so no earlier text goes.
            const int cut = std::min(excess, m_added);
            const int end = std::min(m_position + m_added, now);
            QTextCursor cursor(m_box->document());
            cursor.setPosition(end - cut);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            m_cutting = true;
            cursor.joinPreviousEditBlock();
            cursor.removeSelectedText();
            cursor.endEditBlock();
            m_cutting = false;
            QTextCursor caret = m_box->textCursor();
            caret.setPosition(end - cut);
            m_box->setTextCursor(caret);
        }
        m_added = 0;
        m_removed = 0;
        m_length = length();
    }

    QPointer<QPlainTextEdit> m_box;
    int m_max;
    int m_length = 0;
    int m_before = 0;
    int m_position = 0;
    int m_added = 0;
    int m_removed = 0;
    bool m_cutting = false;
};

} // namespace

void limitCharacters(QPlainTextEdit* box, int maxCharacters)
{
    if (box) new TextLimit(box, maxCharacters);
}

} // namespace kovel::controls
