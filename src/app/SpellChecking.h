#pragma once
// Spell checking for the whole program: the switch, the default language, and the
// dictionaries, each loaded once, off the interface thread, the first time a page asks for
// its language. The user's own words live in $XDG_DATA_HOME/vyn, a file per dictionary.

#include <QFutureWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>

class Spelling;
class SpellingDictionary;

class SpellChecking : public QObject {
    Q_OBJECT
public:
    explicit SpellChecking(QObject *parent = nullptr);
    ~SpellChecking() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // The dictionary of pages that declare no language (a dictionary's name, "pl_PL").
    QString defaultLanguage() const { return m_defaultLanguage; }
    void setDefaultLanguage(const QString &language);

    // The dictionary for a page's language (its lang; empty: the default language). nullptr
    // while checking is off, while the dictionary is being loaded (dictionaryLoaded follows)
    // and when none is installed for the language.
    Spelling *spelling(const QString &language);
    // Empty when the default language's dictionary is installed; otherwise what to tell the
    // user, in Polish.
    QString missingDictionaryMessage() const;

    // Where dictionaries (<name>.aff and <name>.dic) are looked for, and where the user's
    // words are kept. Tests point them at folders of their own.
    QStringList dictionaryFolders() const { return m_dictionaryFolders; }
    void setDictionaryFolders(const QStringList &folders);
    QString userWordsFolder() const { return m_userWordsFolder; }
    void setUserWordsFolder(const QString &folder) { m_userWordsFolder = folder; }
    // Blocks until the dictionaries being loaded are there (tests, benchmarks).
    void waitForDictionaries();

signals:
    // A dictionary is ready, or the switch or the default language changed: the documents
    // check their words again.
    void spellingChanged();

private:
    // The dictionary file's name (without .aff, .dic) that serves the language; empty when
    // none is installed.
    QString installedDictionary(const QString &language) const;
    QString dictionaryPath(const QString &name, const char *suffix) const;
    void startLoading(const QString &name);

    bool m_enabled = true;
    QString m_defaultLanguage = QStringLiteral("pl_PL");
    QStringList m_dictionaryFolders;
    QString m_userWordsFolder;
    // Loaded dictionaries by name; nullptr for one that failed to load.
    QHash<QString, std::shared_ptr<SpellingDictionary>> m_dictionaries;
    QHash<QString, QFutureWatcher<std::shared_ptr<SpellingDictionary>> *> m_loading;
    // The dictionary found for each language asked about.
    mutable QHash<QString, QString> m_installed;
};
