// The editor's context menu for a misspelt word: the dictionary's suggestions, which put
// the word right as one undoable step, "Dodaj do słownika" and "Ignoruj".

#include "document/DocumentView.h"

#include "dialogs/Prompts.h"
#include "document/DocumentList.h"
#include "document/DocumentShell.h"
#include "editor/EditorWidget.h"
#include "editor/Spelling.h"
#include "editor/SpellingMarks.h"

#include <QMenu>

namespace {
// More suggestions than this make the menu longer than they help.
constexpr int ShownSuggestions = 8;

// A caption that shows "&" as itself.
QString menuText(QString text)
{
    // In an action's text a single "&" marks the next letter as its shortcut, so "R&D" has to go
    // in as "R&&D" to be shown as "R&D".
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

// The menu is kept between openings, so the entries of the last opening are deleted first;
// deleting an action also takes it out of the menu. Without a marked word at the position, or
// without a dictionary, only the standing commands remain.
void DocumentView::addSpellingEntries(qint64 position)
{
    qDeleteAll(m_spellingEntries);
    m_spellingEntries.clear();
    const auto word = m_spellingMarks->markedWordAt(position);
    Spelling *spelling = m_spellingMarks->spelling();
    if (!word || !spelling)
        return;
    // Read after the old entries are gone, so this is the first standing command. Inserting each
    // entry before it keeps the order of the add calls: suggestions, separator, the two word
    // commands, separator. In an empty menu it is null and insertAction appends.
    QAction *first = m_contextMenu->actions().value(0);
    const auto add = [&](QAction *entry) {
        m_contextMenu->insertAction(first, entry);
        m_spellingEntries << entry;
        return entry;
    };
    const bool writable = !m_editor->isReadOnly();
    const QStringList suggestions = spelling->suggestions(word->text).mid(0, ShownSuggestions);
    for (const QString &suggestion : suggestions) {
        QAction *entry = add(new QAction(menuText(suggestion), m_contextMenu));
        entry->setObjectName(QStringLiteral("spellingSuggestion"));
        entry->setEnabled(writable);
        // The handler runs after this method has returned, so it gets copies and not a reference
        // to the local word.
        const qint64 start = word->start;
        const qint64 end = word->end;
        const QString written = word->text;
        connect(entry, &QAction::triggered, this, [this, start, end, written, suggestion]() {
            // The word is put right only where it still stands as it was.
            const auto now = m_spellingMarks->markedWordAt(start);
            if (!now || now->start != start || now->end != end || now->text != written)
                return;
            // The positions are bytes in the control's UTF-8 text. Selecting the word first makes
            // the suggestion take its place instead of being put in beside it.
            m_editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(start), long(end));
            text().replaceSelectionUtf8(suggestion.toUtf8());
        });
    }
    // A disabled line says that the dictionary offered nothing; otherwise the menu would start
    // with a bare separator.
    if (suggestions.isEmpty()) {
        QAction *none = add(new QAction(QStringLiteral("(brak podpowiedzi)"), m_contextMenu));
        none->setEnabled(false);
    }
    add(new QAction(m_contextMenu))->setSeparator(true);
    const QString misspelt = word->text;
    QAction *addWord = add(new QAction(QStringLiteral("&Dodaj do słownika"), m_contextMenu));
    addWord->setObjectName(QStringLiteral("spellingAddWord"));
    connect(addWord, &QAction::triggered, this, [this, spelling, misspelt]() {
        QString error;
        if (!spelling->addWord(misspelt, &error))
            prompts().tell(window(), QStringLiteral("Dodaj do słownika"), error, QMessageBox::Warning);
        // The dictionary comes from the shell, which hands it out by language, so the change is
        // reported there and not just to this view's marks.
        m_documents.shell().spellingChanged();
    });
    QAction *ignore = add(new QAction(QStringLiteral("&Ignoruj"), m_contextMenu));
    ignore->setObjectName(QStringLiteral("spellingIgnore"));
    connect(ignore, &QAction::triggered, this, [this, spelling, misspelt]() {
        spelling->ignoreWord(misspelt);
        m_documents.shell().spellingChanged();
    });
    add(new QAction(m_contextMenu))->setSeparator(true);
}
