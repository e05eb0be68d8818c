// The manual: where it is looked for, the help command that opens it, and its list of
// commands, which must name every command of the program with its shortcut.

#include "MainWindowFixture.h"
#include "OpenedUrls.h"
#include "TestMain.h"
#include "app/Commands.h"
#include "integration/HelpManual.h"

#include <QDir>
#include <QMenu>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QToolBar>

namespace {

// Tags are dropped, entities decoded and runs of white space reduced to one blank, so the layout
// of the HTML source does not matter: "<b>Zapisz</b>" followed by a line break and "jako" gives
// "Zapisz jako".
QString plainText(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// The rows of the manual's command tables: command caption and shortcut.
QSet<QString> manualCommandRows(const QString &manualPath)
{
    QFile file(manualPath);
    // A missing manual or an empty path gives an empty set, which the caller rejects before it
    // compares anything.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    // The lazy groups stop at the first closing </td>, and the option lets a cell run over several
    // lines. A row needs a bare <tr> and two bare <td> cells to match; further cells are not
    // looked at.
    static const QRegularExpression row(QStringLiteral("<tr>\\s*<td>(.*?)</td>\\s*<td>(.*?)</td>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    QSet<QString> rows;
    for (auto it = row.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        // The tab cannot occur inside either part, since simplified() has turned it into a blank,
        // so caption and shortcut cannot run into each other.
        rows << plainText(match.captured(1)) + QLatin1Char('\t') + plainText(match.captured(2));
    }
    return rows;
}

// Decides which actions the manual has to list: those with a shortcut and those placed in a menu
// or toolbar. An action with neither is passed over.
bool shownToTheUser(QAction *action)
{
    if (!action->shortcut().isEmpty())
        return true;
    for (QObject *user : action->associatedObjects())
        if (qobject_cast<QMenu *>(user) || qobject_cast<QToolBar *>(user))
            return true;
    return false;
}
} // namespace

class TestHelpManual : public QObject {
    Q_OBJECT
private slots:
    void foundNextToTheProgramOrInItsDataFolder()
    {
        QTemporaryDir root;
        const QString bin = root.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        // The order matters, as the first candidate that exists wins. For /usr/bin they are
        // /usr/bin/manual/index.html, then /usr/share/vyn/manual/index.html.
        QCOMPARE(helpManualCandidates(bin),
                 (QStringList{bin + QStringLiteral("/manual/index.html"), root.filePath(QStringLiteral("share/vyn/manual/index.html"))}));
        QCOMPARE(findHelpManual(bin), QString());
        // Creates an empty page along with its folders. Nothing is written into it, so the search
        // has to go by existence alone.
        const auto place = [&](const QString &relative) {
            QDir().mkpath(QFileInfo(root.filePath(relative)).path());
            QFile page(root.filePath(relative));
            return page.open(QIODevice::WriteOnly);
        };
        // The second choice is created first: it is found while the first is missing, and has to
        // give way once the page next to the program exists.
        QVERIFY(place(QStringLiteral("share/vyn/manual/index.html")));
        QCOMPARE(findHelpManual(bin), root.filePath(QStringLiteral("share/vyn/manual/index.html")));
        QVERIFY(place(QStringLiteral("bin/manual/index.html")));
        QCOMPARE(findHelpManual(bin), bin + QStringLiteral("/manual/index.html"));
    }

    void helpCommandOpensTheManualInTheBrowser()
    {
        const QString manual = findHelpManual(QCoreApplication::applicationDirPath());
        QVERIFY2(!manual.isEmpty(), "the build copies the manual next to the programs");
        MainWindowFixture app;
        // Set up before the key is pressed, so that it is in place when the command opens the
        // manual.
        OpenedUrls opened;
        QVERIFY(app.isEnabled(QStringLiteral("actShowHelp")));
        QCOMPARE(app.window().action(QStringLiteral("actShowHelp"))->shortcut(), QKeySequence(Qt::Key_F1));
        QTest::keyClick(&app.window(), Qt::Key_F1);
        // Comparing the whole list also catches a manual that is opened twice by one key press.
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(manual)});
        QVERIFY(app.window().menuNamed(QStringLiteral("mHelp"))->actions().contains(app.window().action(QStringLiteral("actShowHelp"))));
    }

    void manualListsEveryCommandWithItsShortcut()
    {
        const QSet<QString> rows = manualCommandRows(findHelpManual(QCoreApplication::applicationDirPath()));
        QVERIFY(!rows.isEmpty());
        MainWindowFixture app;
        // The commands come from two collections, the window's own and those of commands(); both
        // are needed to cover the program.
        QList<QAction *> commands = app.window().windowActions()->actions();
        commands += app.window().commands().actions()->actions();
        QStringList missing;
        for (QAction *command : commands) {
            if (!shownToTheUser(command))
                continue;
            // Works on a copy, because remove() changes the string in place. "&Zapisz" is looked
            // up as "Zapisz".
            const QString caption = QString(command->text()).remove(QLatin1Char('&'));
            // The manual names the main key as keyboards print it.
            const QString key = command->shortcut().toString(QKeySequence::PortableText).replace(
                QStringLiteral("Return"), QStringLiteral("Enter"));
            // A command without a shortcut gives an empty key, so its row in the manual needs an
            // empty second cell. Missing rows are gathered rather than failing at the first, so
            // one run reports them together.
            if (!rows.contains(caption + QLatin1Char('\t') + key))
                missing << QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                               .arg(caption.toHtmlEscaped(), key.toHtmlEscaped(), command->objectName());
        }
        // The rows the manual lacks, ready to be put into it.
        for (const QString &row : std::as_const(missing))
            qWarning().noquote() << row;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 commands are not in the manual").arg(missing.size())));
    }
};

VYN_TEST_MAIN(TestHelpManual)
#include "test_helpmanual.moc"
