// How the dialogs' windows look: fixed-size dialogs framed without minimize and maximize
// buttons, input boxes wide enough for their titles, and the font dialog's sample box.
#include "TestMain.h"

#include "dialogs/StandardDialogs.h"
#include "dialogs/ImageDialog.h"
#include "dialogs/LinkDialog.h"
#include "dialogs/ReplaceQuestion.h"
#include "dialogs/ReplaceDialog.h"
#include "dialogs/SearchDialog.h"
#include "dialogs/CodePageDialog.h"
#include "integration/VersionInfo.h"
#include "integration/AboutDialog.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <functional>

// A dialog to look at.
using DialogMaker = std::function<std::shared_ptr<QDialog>()>;
template <typename Dialog>
DialogMaker made() { return [] { return std::shared_ptr<QDialog>(new Dialog); }; }
Q_DECLARE_METATYPE(DialogMaker)

class TestDialogWindows : public QObject {
    Q_OBJECT
private slots:
    void fixedSizeDialogsHaveNoMinimizeOrMaximize_data();
    void fixedSizeDialogsHaveNoMinimizeOrMaximize();
    void inputBoxShowsItsWholeTitle_data();
    void inputBoxShowsItsWholeTitle();
    void fontDialogSampleHasRoom();
};

void TestDialogWindows::fixedSizeDialogsHaveNoMinimizeOrMaximize_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::newRow("input box") << DialogMaker([]() {
        return std::shared_ptr<QDialog>(makeInputDialog(nullptr, QStringLiteral("Przejdź do linii"),
                                                        QStringLiteral("Podaj numer linii:"), QStringLiteral("1")));
    });
    QTest::newRow("code page") << made<CodePageDialog>();
    QTest::newRow("search") << made<SearchDialog>();
    QTest::newRow("replace") << made<ReplaceDialog>();
    QTest::newRow("confirm replace") << made<ReplaceQuestion>();
    QTest::newRow("image") << made<ImageDialog>();
    QTest::newRow("link") << made<LinkDialog>();
    static QWidget *const owner = new QWidget;
    QTest::newRow("about") << DialogMaker([] {
        static VersionInfo *const version = new VersionInfo(owner);
        return std::shared_ptr<QDialog>(new AboutDialog(*version, nullptr));
    });
}

void TestDialogWindows::fixedSizeDialogsHaveNoMinimizeOrMaximize()
{
    QFETCH(DialogMaker, make);
    const std::shared_ptr<QDialog> dialog = make();
    const auto hide = qScopeGuard([&dialog] { dialog->hide(); });
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const Qt::WindowFlags flags = dialog->windowFlags();
    // Without CustomizeWindowHint the window system adds its default buttons.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testAnyFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    // Fixed: the window system offers no resizing and no maximizing.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(dialog->size(), dialog->minimumSize());
}

void TestDialogWindows::inputBoxShowsItsWholeTitle_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("go to line") << QStringLiteral("Przejdź do linii") << QStringLiteral("Podaj numer linii:");
    QTest::newRow("wrap") << QStringLiteral("Ustal długość linii") << QStringLiteral("Podaj liczbę znaków w linii:");
    QTest::newRow("anchor") << QStringLiteral("Wstawianie kotwicy") << QStringLiteral("Wpisz nazwę kotwicy:");
}

void TestDialogWindows::inputBoxShowsItsWholeTitle()
{
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    const auto dialog = makeInputDialog(nullptr, caption, prompt, QString());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The title in a bold face, with room for the window icon and three buttons of at least
    // 24 pixels each.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(caption) + 4 * 24;
    QVERIFY2(dialog->width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(dialog->width()).arg(needed)));
    // The box still works as one: the field holds the text typed.
    QCOMPARE(dialog->labelText(), prompt);
    QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("12"));
    QCOMPARE(dialog->textValue(), QStringLiteral("12"));
}

void TestDialogWindows::fontDialogSampleHasRoom()
{
    const auto dialog = makeFontDialog(nullptr, QFont(QStringLiteral("Courier New"), 9));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QLineEdit *sample = nullptr;
    for (QGroupBox *group : dialog->findChildren<QGroupBox *>())
        if (group->isVisible())
            if (auto *edit = group->findChild<QLineEdit *>())
                sample = edit;
    QVERIFY(sample);
    // Room for the sample text at the chosen size and more, not a sliver.
    QVERIFY2(sample->height() >= 2 * dialog->fontMetrics().height(), qPrintable(QString::number(sample->height())));
    // The effects (underline, strike-out) are not offered.
    for (QGroupBox *group : dialog->findChildren<QGroupBox *>())
        QVERIFY(!group->isVisible() || group->findChildren<QCheckBox *>().isEmpty());
}

VYN_TEST_MAIN(TestDialogWindows)
#include "test_dialogwindows.moc"
