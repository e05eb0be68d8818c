/*
 * Checks words and offers corrections through Hunspell, translating between QString and the
 * dictionary's own encoding on the way in and out. Loading settles that encoding first, since the
 * conversion of the user's words and of later queries depends on it. Answers are cached per word,
 * and the words ignored for this run are looked at before the cache. Adding a word changes the
 * Hunspell object in memory and the cache, then rewrites the user's file.
 */
#include "integration/SpellingDictionary.h"

#include "encoding/CodePages.h"
#include "encoding/FileWriting.h"

#include <hunspell/hunspell.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// The encoding a dictionary names on its SET line ("ISO8859-2", "UTF-8").
QByteArray normalisedEncodingName(const std::string &name)
{
    // Upper case and hyphens let one comparison catch several spellings: "iso8859_2" becomes
    // "ISO8859-2" and then "ISO-8859-2", the name load() tests for. A name that matches neither
    // case below is passed on in this form.
    QByteArray normalised = QByteArray::fromStdString(name).toUpper();
    normalised.replace('_', '-');
    if (normalised == "ISO8859-2")
        return "ISO-8859-2";
    if (normalised == "ISO8859-1")
        return "ISO-8859-1";
    return normalised;
}

} // namespace

// Both are defined here because the header only forward-declares Hunspell and the Qt converters,
// and unique_ptr needs the complete types to destroy them.
SpellingDictionary::SpellingDictionary() = default;
SpellingDictionary::~SpellingDictionary() = default;

std::unique_ptr<SpellingDictionary> SpellingDictionary::load(const QString &affixFile, const QString &dictionaryFile,
                                                             const QString &userWordsFile, QString *error)
{
    // Stores the reason if the caller wants one and returns nullptr, so a failing step can report
    // and leave load() in one statement.
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return nullptr;
    };
    // Hunspell's constructor does not report a file it could not open, so both files are tried
    // before it runs.
    for (const QString &file : {affixFile, dictionaryFile}) {
        QFile probe(file);
        if (!QFileInfo(file).isFile() || !probe.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Nie można odczytać pliku słownika „%1”.").arg(QDir::toNativeSeparators(file)));
    }
    // The constructor is private, which make_unique cannot reach. Until it is returned the object
    // belongs to this pointer, so a failure further down frees it.
    std::unique_ptr<SpellingDictionary> dictionary(new SpellingDictionary);
    dictionary->m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(affixFile).constData(),
                                                        QFile::encodeName(dictionaryFile).constData());
    const QByteArray encoding = normalisedEncodingName(dictionary->m_hunspell->get_dict_encoding());
    // ISO-8859-2 goes through the program's own code page table and leaves both converters null.
    // encoded() and decoded() must therefore test m_eightBitCodePage before touching them.
    if (encoding == "ISO-8859-2") {
        dictionary->m_eightBitCodePage = CodePage::Iso88592;
    } else {
        dictionary->m_encoder = std::make_unique<QStringEncoder>(encoding.constData());
        dictionary->m_decoder = std::make_unique<QStringDecoder>(encoding.constData());
        if (!dictionary->m_encoder->isValid() || !dictionary->m_decoder->isValid())
            return fail(QStringLiteral("Słownik „%1” jest zapisany w nieznanym kodowaniu %2.")
                            .arg(QDir::toNativeSeparators(dictionaryFile), QString::fromLatin1(encoding)));
    }
    dictionary->m_userWordsFile = userWordsFile;
    QFile words(userWordsFile);
    if (words.open(QIODevice::ReadOnly)) {
        // Trimming also removes the carriage return of a file with CRLF line ends, and the empty
        // piece after the last newline is skipped. A repeated word is kept once, so the next
        // rewrite of the file drops the duplicate.
        for (const QByteArray &line : words.readAll().split('\n')) {
            const QString word = QString::fromUtf8(line).trimmed();
            if (word.isEmpty() || dictionary->m_userWords.contains(word))
                continue;
            dictionary->m_userWords << word;
            const std::string inDictionary = dictionary->encoded(word);
            // This adds the word to Hunspell's memory only; the dictionary's files stay unchanged.
            if (!inDictionary.empty())
                dictionary->m_hunspell->add(inDictionary);
        }
    }
    return dictionary;
}

std::string SpellingDictionary::encoded(const QString &word) const
{
    if (m_eightBitCodePage >= 0) {
        std::string bytes;
        // Going by whole code points makes a character outside the basic plane count as one
        // character and not as two surrogates.
        for (const char32_t c : word.toUcs4()) {
            const int byte = byteFromChar(m_eightBitCodePage, c);
            // One character without a byte rejects the whole word, because a shortened word could
            // match a different entry.
            if (byte < 0)
                return {};
            bytes += char(byte);
        }
        return bytes;
    }
    // A fresh encoder for each word carries over no state or error from an earlier one; m_encoder
    // only supplies the name. With ConvertInvalidToNull a character that cannot be encoded becomes
    // a zero byte, which the check below looks for.
    QStringEncoder encoder(m_encoder->name(), QStringConverter::Flag::ConvertInvalidToNull);
    const QByteArray bytes = encoder.encode(word);
    if (encoder.hasError() || bytes.contains('\0'))
        return {};
    return bytes.toStdString();
}

QString SpellingDictionary::decoded(const std::string &word) const
{
    const QByteArray bytes = QByteArray::fromStdString(word);
    if (m_eightBitCodePage >= 0)
        return decodeCodePage(bytes, m_eightBitCodePage);
    QStringDecoder decoder(m_decoder->name());
    return decoder.decode(bytes);
}

bool SpellingDictionary::isCorrect(const QString &word)
{
    // This comes before the cache, so a word already cached as wrong is accepted as soon as it is
    // ignored.
    if (m_ignored.contains(word))
        return true;
    const auto known = m_answers.constFind(word);
    if (known != m_answers.constEnd())
        return *known;
    const std::string inDictionary = encoded(word);
    // A word the encoding cannot hold counts as wrong without asking Hunspell. That answer is
    // cached too.
    const bool correct = !inDictionary.empty() && m_hunspell->spell(inDictionary);
    m_answers.insert(word, correct);
    return correct;
}

QStringList SpellingDictionary::suggestions(const QString &word)
{
    const std::string inDictionary = encoded(word);
    if (inDictionary.empty())
        return {};
    QStringList offered;
    for (const std::string &suggestion : m_hunspell->suggest(inDictionary))
        offered << decoded(suggestion);
    return offered;
}

bool SpellingDictionary::addWord(const QString &word, QString *error)
{
    const std::string inDictionary = encoded(word);
    // From here Hunspell accepts the word and can offer it as a suggestion.
    if (!inDictionary.empty())
        m_hunspell->add(inDictionary);
    // Replaces the "wrong" answer that was probably cached when the word was first checked. It is
    // set before the file is written, so the word stays accepted in this run even if saving fails.
    m_answers.insert(word, true);
    if (m_userWords.contains(word))
        return true;
    // The longer list is built aside and becomes m_userWords only after the write succeeds. After
    // a failure the word is still missing from m_userWords, so adding it again tries the file
    // again.
    const QStringList words = m_userWords + QStringList{word};
    const QFileInfo file(m_userWordsFile);
    if (!QDir().mkpath(file.absolutePath())) {
        if (error)
            *error = QStringLiteral("Nie można utworzyć folderu „%1”.").arg(QDir::toNativeSeparators(file.absolutePath()));
        return false;
    }
    // A result that tests true carries the reason for a failure. The words "a" and "b" are written
    // as "a\nb\n", the form load() reads back.
    if (const auto reason = writeWholeFile(m_userWordsFile, (words.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8())) {
        if (error)
            *error = QStringLiteral("Nie można zapisać słowa w pliku „%1”.\r\n\r\n%2")
                         .arg(QDir::toNativeSeparators(m_userWordsFile), *reason);
        return false;
    }
    m_userWords = words;
    return true;
}

void SpellingDictionary::ignoreWord(const QString &word)
{
    // Kept in memory only and not written to the user's file, so it lasts as long as this object.
    m_ignored.insert(word);
}
