// Re-wrapping to a line length: the documented cases, and a comparison with a reading of
// the rule that starts every new line by reading its characters again.

#include "TestMain.h"

#include "html/LineWrapping.h"

#include <QRandomGenerator>

using namespace html;

namespace {

// A line may be cut after one of these, and the character stays at the end of the line it closes.
// CR LF is not among them, since it ends a line by itself.
bool IsBreak(QChar c) { return c == u' ' || c == u'-' || c == u'\t'; }
bool IsQuote(QChar c) { return c == u'"' || c == u'\''; }

// The rule read literally: build a line character by character; after a wrap the next
// line starts right after the break character and its characters are read again.
QString SlowWrap(const QString &text, int length)
{
    if (length <= 0)
        return text;
    const qsizetype n = text.size();
    QString out;
    qsizetype lineStart = 0;
    for (;;) {
        // These three start afresh for each line. Forgetting the quote is right because breakPos
        // is only set outside quotes, so the next line never begins inside one. With breakPos at
        // -1 no cut can be made yet.
        qsizetype breakPos = -1;
        QChar quote;
        bool lineDone = false;
        for (qsizetype i = lineStart; i < n && !lineDone; ++i) {
            const QChar c = text[i];
            if (!quote.isNull()) {
                // Only the same character closes a quote, so an apostrophe inside double quotes is
                // plain text.
                if (c == quote)
                    quote = QChar();
            } else if (IsQuote(c)) {
                quote = c;
            } else if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
                out += text.mid(lineStart, i + 2 - lineStart);
                lineStart = i + 2;
                lineDone = true;
                continue;
            } else if (IsBreak(c)) {
                breakPos = i;
            }
            // The length counts the current character. A word longer than the limit runs on until
            // a break character comes: with length 5, "abcdefghijkl " is cut at its thirteenth
            // character. The break must lie after the line's first character, so a line never
            // consists of one break character cut off alone.
            if (quote.isNull() && i - lineStart + 1 >= length && breakPos > lineStart) {
                out += text.mid(lineStart, breakPos + 1 - lineStart);
                bool remains = false;
                // Looks past the current character for anything but break characters and CR LF,
                // and only then is a new break written. With length 5, the final "mn op" reaches
                // the limit at "p" with a usable space, but nothing follows, so it stays on one
                // line.
                for (qsizetype j = i + 1; j < n && !remains;) {
                    if (IsBreak(text[j]))
                        ++j;
                    else if (text[j] == u'\r' && j + 1 < n && text[j + 1] == u'\n')
                        j += 2;
                    else
                        remains = true;
                }
                if (remains)
                    out += QStringLiteral("\r\n");
                // Reading goes back to just after the break character, so characters between it
                // and i are counted again for the new line.
                lineStart = breakPos + 1;
                lineDone = true;
            }
        }
        if (!lineDone) {
            out += text.mid(lineStart);
            return out;
        }
    }
}

} // namespace

// Compares WrapToLineLength with fixed results and with SlowWrap. SlowWrap goes back to the break
// after each cut and reads the characters again, which is slow but keeps the state of a line
// simple. The table checks both functions, so the random comparison uses a reference that already
// meets the written cases.
class TestLineWrapping : public QObject {
    Q_OBJECT

private slots:
    void wraps_data();
    void wraps();
    void matchesRereadingRule();
    void countsCharactersNotBytes();
};

void TestLineWrapping::wraps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("result");

    QTest::newRow("break after ten characters") << "aaaa bbbb cccc" << 10 << "aaaa bbbb \r\ncccc";
    QTest::newRow("long word stays whole") << "abcdefghijkl mn op" << 5 << "abcdefghijkl \r\nmn op";
    QTest::newRow("existing break kept once, count starts afresh")
        << "aaaa bbbb\r\ncc dd ee" << 6 << "aaaa \r\nbbbb\r\ncc dd \r\nee";
    QTest::newRow("zero length changes nothing") << "aaaa bbbb cccc" << 0 << "aaaa bbbb cccc";
    QTest::newRow("negative length changes nothing") << "aaaa bbbb cccc" << -3 << "aaaa bbbb cccc";
    // The apostrophe opens a quote that nothing closes, so none of the later spaces counts as a
    // place to cut.
    QTest::newRow("lone apostrophe stops wrapping")
        << "it's a long text without any further quote" << 5 << "it's a long text without any further quote";
    QTest::newRow("double-quoted value is never split")
        << "<a href=\"a b c d e f\" x=y>" << 4 << "<a \r\nhref=\"a b c d e f\" \r\nx=y>";
    QTest::newRow("hyphen and tab are break characters")
        << "ab-cd\tef gh" << 3 << "ab-\r\ncd\t\r\nef \r\ngh";
    // The first cut comes at the third character. The next line starts with the two remaining
    // spaces, reaches the limit at "b" and is cut after the second space.
    QTest::newRow("spaces after the break begin the next line")
        << "aa   bb" << 3 << "aa \r\n  \r\nbb";
    QTest::newRow("no break added before trailing blanks")
        << "aaaa bbbb   \r\n" << 4 << "aaaa \r\nbbbb   \r\n";
    // Inside quotes CR LF does not restart the count. The closing quote is the sixth character,
    // already past the limit, so the space after it causes the cut.
    QTest::newRow("line break inside quotes is not a break")
        << "'a\r\nb' cc dd" << 3 << "'a\r\nb' \r\ncc \r\ndd";
}

void TestLineWrapping::wraps()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, result);
    QCOMPARE(WrapToLineLength(text, length), result);
    QCOMPARE(SlowWrap(text, length), result);
}

void TestLineWrapping::matchesRereadingRule()
{
    // Polish letters take two bytes in the editor's UTF-8 and still count as one character.
    const QStringList pieces = {"a", "ż", "xyz", "łódź", " ", " ", "-", "\t", "\"", "'", "\r\n", "\r", "\n"};
    QRandomGenerator random(1234);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int count = int(random.bounded(40));
        for (int i = 0; i < count; ++i)
            text += pieces[int(random.bounded(qsizetype(pieces.size())))];
        // The length runs from 1 to 12; zero would return the text unchanged and test nothing.
        const int length = int(random.bounded(12)) + 1;
        const QString expected = SlowWrap(text, length);
        const QString actual = WrapToLineLength(text, length);
        if (actual != expected) {
            // Written before QCOMPARE, which leaves the method on failure and would show only the
            // two results, not the input.
            qWarning() << "length" << length << "input" << text;
            QCOMPARE(actual, expected);
        }
    }
}

void TestLineWrapping::countsCharactersNotBytes()
{
    // Ten characters, twenty-one bytes in UTF-8: the line breaks after the ten.
    const QString line = QStringLiteral("ąęść żźł \U0001F600łódź");
    // The emoji is the tenth character, so the cut falls after the space before it. Counting bytes
    // would reach ten inside the second word and cut after the first.
    QCOMPARE(WrapToLineLength(line, 10), QStringLiteral("ąęść żźł \r\n\U0001F600łódź"));
    QCOMPARE(WrapToLineLength(QByteArrayView(line.toUtf8()), 10),
             QStringLiteral("ąęść żźł \r\n\U0001F600łódź").toUtf8());
}

VYN_TEST_MAIN(TestLineWrapping)
#include "test_linewrapping.moc"
