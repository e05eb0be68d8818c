#include "app/SpellChecking.h"

#include "html/PageLanguage.h"
#include "integration/SpellingDictionary.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

SpellChecking::SpellChecking(QObject *parent)
    : QObject(parent),
      m_dictionaryFolders{QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell/dicts"),
                          QStringLiteral("/usr/share/myspell")},
      m_userWordsFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vyn"))
{
}

SpellChecking::~SpellChecking()
{
    // A load under way reads files only; it is let finish before the program goes on.
    for (auto *watcher : std::as_const(m_loading))
        watcher->waitForFinished();
}

void SpellChecking::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit spellingChanged();
}

void SpellChecking::setDefaultLanguage(const QString &language)
{
    if (language == m_defaultLanguage)
        return;
    m_defaultLanguage = language;
    m_installed.clear();
    emit spellingChanged();
}

void SpellChecking::setDictionaryFolders(const QStringList &folders)
{
    m_dictionaryFolders = folders;
    m_installed.clear();
}

QString SpellChecking::dictionaryPath(const QString &name, const char *suffix) const
{
    for (const QString &folder : m_dictionaryFolders) {
        const QString path = QDir(folder).filePath(name + QLatin1String(suffix));
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString SpellChecking::installedDictionary(const QString &language) const
{
    const auto known = m_installed.constFind(language);
    if (known != m_installed.constEnd())
        return *known;
    const QStringList names = html::dictionaryNamesFor(language.isEmpty() ? m_defaultLanguage : language);
    QString found;
    const auto installed = [this](const QString &name) {
        return !dictionaryPath(name, ".aff").isEmpty() && !dictionaryPath(name, ".dic").isEmpty();
    };
    for (const QString &name : names) {
        if (installed(name)) {
            found = name;
            break;
        }
    }
    // The language's dictionary for another region ("en" served by en_US).
    if (found.isEmpty() && !names.isEmpty()) {
        const QString primary = names.last();
        for (const QString &folder : m_dictionaryFolders) {
            const QStringList regional = QDir(folder).entryList({primary + QStringLiteral("_*.dic")}, QDir::Files, QDir::Name);
            for (const QString &file : regional) {
                const QString name = file.chopped(4);
                if (installed(name)) {
                    found = name;
                    break;
                }
            }
            if (!found.isEmpty())
                break;
        }
    }
    m_installed.insert(language, found);
    return found;
}

Spelling *SpellChecking::spelling(const QString &language)
{
    if (!m_enabled)
        return nullptr;
    const QString name = installedDictionary(language);
    if (name.isEmpty())
        return nullptr;
    const auto loaded = m_dictionaries.constFind(name);
    if (loaded != m_dictionaries.constEnd())
        return loaded->get();
    startLoading(name);
    return nullptr;
}

void SpellChecking::startLoading(const QString &name)
{
    if (m_loading.contains(name))
        return;
    auto *watcher = new QFutureWatcher<std::shared_ptr<SpellingDictionary>>(this);
    m_loading.insert(name, watcher);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, name, watcher]() {
        m_dictionaries.insert(name, watcher->result());
        m_loading.remove(name);
        watcher->deleteLater();
        emit spellingChanged();
    });
    const QString affix = dictionaryPath(name, ".aff");
    const QString words = dictionaryPath(name, ".dic");
    const QString userWords = QDir(m_userWordsFolder).filePath(QStringLiteral("slownik-%1.dic").arg(name));
    watcher->setFuture(QtConcurrent::run([affix, words, userWords]() {
        return std::shared_ptr<SpellingDictionary>(SpellingDictionary::load(affix, words, userWords, nullptr));
    }));
}

void SpellChecking::waitForDictionaries()
{
    while (!m_loading.isEmpty()) {
        auto *watcher = *m_loading.constBegin();
        watcher->waitForFinished();
        // Delivers finished (which takes the dictionary in) without waiting for the loop.
        const QString name = m_loading.constBegin().key();
        m_dictionaries.insert(name, watcher->result());
        m_loading.remove(name);
        watcher->disconnect(this);
        watcher->deleteLater();
        emit spellingChanged();
    }
}

QString SpellChecking::missingDictionaryMessage() const
{
    if (!installedDictionary(QString()).isEmpty())
        return {};
    QStringList folders;
    for (const QString &folder : m_dictionaryFolders)
        folders << QDir::toNativeSeparators(folder);
    return QStringLiteral("Nie znaleziono słownika „%1” (plików %1.aff i %1.dic) w folderach: %2.\r\n\r\n"
                          "Aby sprawdzać pisownię po polsku, zainstaluj pakiet hunspell-pl.")
        .arg(m_defaultLanguage, folders.join(QStringLiteral(", ")));
}
